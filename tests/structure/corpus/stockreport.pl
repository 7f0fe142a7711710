#!/usr/bin/perl
# stockreport.pl - prints the stock of every item per warehouse and
# flags the items that run low.
use strict;
use warnings;
use Getopt::Long;
use lib 'lib';
use Shop::Inventory;

my %opt = (file => 'stock.tsv', low => 5);
GetOptions(\%opt, 'file=s', 'low=i', 'csv', 'help')
    or die "bad options\n";

if ($opt{help}) {
    print <<'USAGE';
usage: stockreport.pl [--file FILE] [--low N] [--csv]
  --low N   flag items with fewer than N in all (default 5)
USAGE
    exit 0;
}

my $inv = Shop::Inventory->new(file => $opt{file}, create => 0);
my @places = $inv->warehouses;

sub row {
    my (@cells) = @_;
    return join(',', map { my $c = $_; $c =~ s/"/""/g; qq("$c") } @cells) . "\n"
        if $opt{csv};
    return sprintf("%-10s" . (" %8s" x $#cells) . "\n", @cells);
}

print row('item', @places, 'total');
my $low = 0;
for my $sku (sort keys %{ $inv->{counts} }) {
    my $total = $inv->total($sku);
    my @counts = map { $inv->{counts}{$sku}{$_} // 0 } @places;
    print row($sku, @counts, $total);
    if ($total < $opt{low}) {
        $low++;
        warn "low stock: $sku ($total)\n" unless $opt{csv};
    }
}

=begin comment

The summary goes to standard error so that a CSV on standard output
stays clean.

=cut

printf STDERR "%d item(s) below %d\n", $low, $opt{low} if $low;
exit($low ? 1 : 0);
