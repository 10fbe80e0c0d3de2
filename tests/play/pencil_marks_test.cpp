#include "play/pencil_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace cw {
namespace {

TEST(PencilMarksTest, StringHas4096CharactersAndRoundTrips) {
  PencilMarks marks;
  marks.set(0);
  marks.set(PencilIndex(9, 80, 9));  // last Classic mark, 728
  marks.set(kPencilCount - 1);
  const std::string text = PencilState(marks);
  ASSERT_EQ(text.size(), 4096u);
  EXPECT_EQ(text.substr(0, 2), "10");
  EXPECT_EQ(text.substr(727, 3), "010");
  EXPECT_EQ(text.back(), '1');
  EXPECT_EQ(std::count(text.begin(), text.end(), '1'), 3);

  PencilMarks restored;
  restored.set(5);
  SetPencilState(restored, text);
  EXPECT_EQ(restored, marks);
}

TEST(PencilMarksTest, ShortOrForeignTextHidesWhatItDoesNotShow) {
  PencilMarks marks;
  marks.set();
  SetPencilState(marks, "1x01");
  EXPECT_TRUE(marks[0]);
  EXPECT_FALSE(marks[1]);
  EXPECT_FALSE(marks[2]);
  EXPECT_TRUE(marks[3]);
  EXPECT_EQ(marks.count(), 2u);
}

TEST(PencilMarksTest, HidesOneCellOrEverything) {
  PencilMarks marks;
  marks.set();
  HidePencils(marks, 9, 1);  // cell 1 of Classic owns marks 9..17
  EXPECT_TRUE(marks[8]);
  for (int k = 9; k <= 17; ++k) EXPECT_FALSE(marks[k]) << k;
  EXPECT_TRUE(marks[18]);
  EXPECT_EQ(marks.count(), kPencilCount - 9u);

  HidePencils(marks, 16, 255);  // the last Super cell
  EXPECT_FALSE(marks[kPencilCount - 1]);
  EXPECT_FALSE(marks[kPencilCount - 16]);
  EXPECT_TRUE(marks[kPencilCount - 17]);

  HidePencils(marks, 9, -1);
  EXPECT_TRUE(marks.none());
}

// A 4 x 4 grid of 2 x 2 boxes:
//   1 . | . .
//   . . | 3 .
//   ----+----
//   . 4 | . .
//   . . | . 2
TEST(PencilMarksTest, AutoPencilMarksWhatColumnRowAndBoxAllow) {
  Grid board(4);
  board(0, 0) = 1;
  board(2, 1) = 3;
  board(1, 2) = 4;
  board(3, 3) = 2;
  const auto marked = [](const PencilMarks& marks, int x, int y) {
    std::string digits;
    for (int d = 1; d <= 4; ++d) {
      if (marks[PencilIndex(4, y * 4 + x, d)]) digits += std::to_string(d);
    }
    return digits;
  };

  PencilMarks marks;
  marks.set(PencilIndex(4, 0, 2));  // a stray mark in the filled cell (0, 0)
  marks.set(PencilIndex(4, 1, 1));  // a hand mark in (1, 0) that the row rules out
  RefreshAutoPencil(marks, board, 2);

  EXPECT_EQ(marked(marks, 0, 0), "2") << "filled cells keep their marks";
  EXPECT_EQ(marked(marks, 1, 0), "23");
  EXPECT_EQ(marked(marks, 3, 0), "4") << "3 is ruled out by the box alone";
  EXPECT_EQ(marked(marks, 0, 1), "24");
  EXPECT_EQ(marked(marks, 1, 1), "2");
  EXPECT_EQ(marked(marks, 2, 2), "1") << "row, column and box rule out 2, 3 and 4";
  EXPECT_EQ(marked(marks, 0, 3), "3");
}

}  // namespace
}  // namespace cw
