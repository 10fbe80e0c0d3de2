<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BestTimes</name>
    <message>
        <source>Best Times - Classic Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Times - Super Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done! You have one of the best times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again with coaching &amp; auto pencil turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source> SOLVE MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Time: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   PRACTICE GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Working... press Esc to stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitInput</name>
    <message>
        <source>You have got one or more guesses wrong,
click OK to try to put them right.
You can use Coaching Mode on the Levels menu
to show you where you&apos;ve gone wrong.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No step by logic applies here: %1 can only be told from the solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pencil marks of %1 leave out its digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Very Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devious</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle Ra&amp;ting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enter Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Best Times...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic (9x9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super (16x16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Very Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Devious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coaching Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto Pencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Pencil Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Sudoku</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeQuestion</name>
    <message>
        <source>Are you sure you want to turn it on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning coaching mode on will turn this into a practice game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning auto-pencil on will turn this into a practice game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using a hint will turn this into a practice game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want a hint?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
and you will not be able to record a best time.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>The level, the options and the best times that could not be read are back to their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read, and no copy of it could be kept: %2
%3
The file will be left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read; it was copied to %2.
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best time will be stored again when Cellwright closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level, the options and the best times of this run could not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving settings: %1 was left as it was, since it could not be read and no copy of it could be kept.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving settings: %1 is held by another Cellwright (%2).
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving settings: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1 could not be copied to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepText</name>
    <message>
        <source>row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the removal of %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the removal of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: in %2, %3 lies only in %4, so it leaves the rest of those lines: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: in %2, %3 lies only in %4 or in the fins %5, so it leaves the cells of those lines that see every fin: %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: in %2, %3 lies only in %4 or in the fin %5, so it leaves the cells of those lines that see the fin: %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in %3 leads by singles to a contradiction, so %3 loses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whichever digit %1 takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wherever %1 goes in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, singles lead to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is the last empty cell of %3, so it takes %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 can only go in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is the only candidate left in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: in %2, %3 lies only in %4, so it leaves the rest of %4: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 hold only %3 in %4, so the other cells there lose them: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: in %2, %3 fit only %4, so those cells lose their other candidates: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; one end holds %3, so the cells that see both ends lose it: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 sees %3 and %4: whichever it is, one of these two is %5, so the cells that see both lose it: %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 sees %3 and %4: one of the three is %5, so the cells that see all three lose it: %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 and %3 hold only %4, and the %5 of %6 is in %7 or %8, which see one each, so one of the two is %9 and the cells that see both lose it: %10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the strong links of %2 colour %3 against %4; two cells of the first colour see each other, so none of them holds %2: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the strong links of %2 colour %3 against %4; one colour holds %2, so the cells that see both colours lose it: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>singles only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs trial and error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs an %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs a %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>Full House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naked Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked Candidates (Pointing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked Candidates (Claiming)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naked Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naked Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naked Quad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Quad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-String Kite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finned X-Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finned Swordfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finned Jellyfish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W-Wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Colouring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forcing Chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trial and Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large (over %2 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file; it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be created: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2. The file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::AboutCommand</name>
    <message>
        <source>Cellwright help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::AboutDialog</name>
    <message>
        <source>About %1 V%2.%3.%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cellwright - Sudoku in Classic and Super sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help, instructions and news of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles made by Cellwright&apos;s own generator: every game number
gives one symmetric puzzle with exactly one solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written in C++ with Qt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::BestTimesDialog</name>
    <message>
        <source>V. Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all scores and names?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::BoardInput</name>
    <message>
        <source>Error placing number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::BoardView</name>
    <message>
        <source>Sudoku board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::ClientArea</name>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cellwright - Sudoku in Classic and Super sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select digit above (or press key) and click on puzzle to place it.

Right click to delete entry or pencil in on a blank square.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::DigitToolbar</name>
    <message>
        <source>Digit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo previous move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::GameCourse</name>
    <message>
        <source>Create a new puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart current game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to see the answer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandon current game and change to Classic Sudoku?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandon current game and change to Super Sudoku?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::HelpWindow</name>
    <message>
        <source>Cellwright Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::HintCommand</name>
    <message>
        <source>erase it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pencil it in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place the digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play the step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place its digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Hint (H) again: %2.
Escape: hide the hint.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::ImageCommand</name>
    <message>
        <source>The picture could not be encoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp);;PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::MainWindow</name>
    <message>
        <source>Exit Cellwright?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::OptionsDialog</name>
    <message>
        <source>Number follows mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark mistakes by shape too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place typed digits at the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight the selected digit on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade the cursor&apos;s row, column and box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume an unfinished game when Cellwright starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given numbers colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::PrintCommand</name>
    <message>
        <source>Error printing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be sent to the printer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::RatingCommand</name>
    <message>
        <source>Steps by logic: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps by logic before trial and error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating: %1 (%2)
Hardest technique: %3
%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::ResumeKeeper</name>
    <message>
        <source>It was set aside as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It stays in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unfinished game from the last time could not be resumed.
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unfinished game could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::SavedGames</name>
    <message>
        <source>File was created with an earlier version of Cellwright
or it isn&apos;t a valid file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file: %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudoku puzzles (*.sud)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cw::SelectGameDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a game to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number from 1 to 9999999</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
