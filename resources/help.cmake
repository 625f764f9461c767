# the help file beside the program
