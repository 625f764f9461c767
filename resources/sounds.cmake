# sound effects beside the program
