/* Holds one bare identifier, with no declaration or statement around it. */
x
