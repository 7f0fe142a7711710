/* Consists of one bare word, which is no C keyword. */
end
