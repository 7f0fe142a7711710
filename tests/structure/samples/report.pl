#!/usr/bin/perl
# Counts the words of each file named on the command line.
use strict;
use warnings;

my %count;
foreach my $file (@ARGV) {
    open(my $fh, "<", $file) or die "Cannot open $file: $!";
    while (my $line = <$fh>) {
        foreach my $word (split /\s+/, $line) {
            next if $word eq "";
            $count{lc $word}++;
        }
    }
    close($fh);
}

# most frequent first
foreach my $word (sort { $count{$b} <=> $count{$a} } keys %count) {
    print "$word $count{$word}\n";
}
