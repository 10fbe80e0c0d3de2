#include "tools/generate_command.h"

#include <climits>
#include <map>
#include <ostream>

#include "engine/engine.h"
#include "tools/cli.h"
#include "tools/option_number.h"
#include "tools/usage_error.h"

namespace cw {
namespace {

int ParseType(const std::string& text) {
  if (text == "classic") return kClassic;
  if (text == "super") return kSuper;
  throw UsageError("--type takes classic or super, not '" + text + "'");
}

// Splits "--name=value" and "--name value" forms into a map from name to value.
std::map<std::string, std::string> CollectOptions(const std::vector<std::string>& args) {
  std::map<std::string, std::string> values;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    if (name.rfind("--", 0) != 0) throw UsageError("unexpected argument '" + name + "'");
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      throw UsageError(name + " needs a value");
    }
    if (name != "--type" && name != "--level" && name != "--number" && name != "--count") {
      throw UsageError("unknown option '" + name + "' for generate");
    }
    if (!values.emplace(name, value).second) throw UsageError(name + " is given twice");
  }
  return values;
}

const std::string& Required(const std::map<std::string, std::string>& values,
                            const std::string& name) {
  const auto it = values.find(name);
  if (it == values.end()) throw UsageError("generate needs " + name);
  return it->second;
}

}  // namespace

GenerateOptions ParseGenerateOptions(const std::vector<std::string>& args) {
  const auto values = CollectOptions(args);
  GenerateOptions options;
  options.gameType = ParseType(Required(values, "--type"));
  options.level = ParseInt("--level", Required(values, "--level"), 0, kLevelCount - 1);
  options.number = ParseInt("--number", Required(values, "--number"), 0, INT_MAX);
  if (const auto it = values.find("--count"); it != values.end()) {
    options.count = ParseInt("--count", it->second, 1, INT_MAX);
  }
  if (options.number > 0 && options.count - 1 > INT_MAX - options.number) {
    throw UsageError("games " + std::to_string(options.number) +
                     " onwards run past the largest "
                     "game number, " +
                     std::to_string(INT_MAX));
  }
  return options;
}

int RunGenerate(const GenerateOptions& options, std::ostream& out, std::ostream& err) {
  SilentHost host;
  Engine engine(host);
  engine.SetGameType(options.gameType);
  engine.SelectedLevel = options.level;
  engine.Random.RandomizeFromClock();
  for (int k = 0; k < options.count; ++k) {
    const int number = options.number == 0 ? 0 : options.number + k;
    if (!engine.GenerateGame(number)) {
      err << "cellwright-cli: generating game " << number << " was cancelled\n";
      return kExitFailure;
    }
    out << engine.GameNumber << ' ' << engine.m_GameType << ' ' << engine.CurrentLevel << ' '
        << GridToString(engine.Solution, engine.m_GameType) << ' '
        << GridToString(engine.Puzzle, engine.m_GameType) << '\n'
        << std::flush;
    if (!out) {
      err << "cellwright-cli: cannot write the output\n";
      return kExitFailure;
    }
  }
  return kExitOk;
}

}  // namespace cw
