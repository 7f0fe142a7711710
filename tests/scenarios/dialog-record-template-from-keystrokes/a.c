/* A single identifier is the whole text of this file. */
x
