# bitmaps built into the program
