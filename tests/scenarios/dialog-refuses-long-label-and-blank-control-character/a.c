/* Contains just one identifier, not a complete piece of C. */
x
