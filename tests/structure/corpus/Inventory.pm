package Shop::Inventory;
# Shop::Inventory - stock counts per warehouse, loaded from and saved to
# a tab-separated file.

use strict;
use warnings;
use Carp qw(croak);

our $VERSION = '1.04';

=pod

=head1 NAME

Shop::Inventory - counts of items per warehouse

=head1 SYNOPSIS

    my $inv = Shop::Inventory->new(file => 'stock.tsv');
    $inv->add('A-100', 'north', 12);

=cut

my %DEFAULTS = (
    separator => "\t",
    create    => 1,
);

sub new {
    my ($class, %args) = @_;
    my $self = bless { %DEFAULTS, %args, counts => {} }, $class;
    croak "file is required" unless $self->{file};
    if (-e $self->{file}) {
        $self->load;
    }
    elsif (!$self->{create}) {
        croak "no such file: $self->{file}";
    }
    return $self;
}

sub load {
    my ($self) = @_;
    open my $fh, '<', $self->{file}
        or croak "cannot read $self->{file}: $!";
    while (my $line = <$fh>) {
        chomp $line;
        next if $line =~ /^\s*(#|$)/;    # comments and blank lines
        my ($sku, $where, $count) = split /$self->{separator}/, $line;
        $self->{counts}{$sku}{$where} += $count;
    }
    close $fh;
    return $self;
}

sub add {
    my ($self, $sku, $where, $count) = @_;
    croak "count must be a whole number" unless $count =~ /^-?\d+$/;
    my $now = ($self->{counts}{$sku}{$where} // 0) + $count;
    if ($now < 0) {
        croak sprintf "only %d of %s at %s",
            $self->{counts}{$sku}{$where} // 0, $sku, $where;
    }
    $self->{counts}{$sku}{$where} = $now;
    return $now;
}

sub total {
    my ($self, $sku) = @_;
    my $sum = 0;
    $sum += $_ for values %{ $self->{counts}{$sku} || {} };
    return $sum;
}

sub warehouses {
    my ($self) = @_;
    my %seen;
    for my $sku (keys %{ $self->{counts} }) {
        $seen{$_} = 1 for keys %{ $self->{counts}{$sku} };
    }
    return sort keys %seen;
}

sub save {
    my ($self) = @_;
    my $tmp = "$self->{file}.new";
    open my $fh, '>', $tmp or croak "cannot write $tmp: $!";
    print {$fh} <<"HEADER";
# stock counts, written by Shop::Inventory $VERSION
# sku\twarehouse\tcount
HEADER
    for my $sku (sort keys %{ $self->{counts} }) {
        for my $where (sort keys %{ $self->{counts}{$sku} }) {
            my $count = $self->{counts}{$sku}{$where};
            next unless $count;
            print {$fh} join($self->{separator},
                             $sku, $where, $count), "\n";
        }
    }
    close $fh or croak "cannot close $tmp: $!";
    rename $tmp, $self->{file}
        or croak "cannot replace $self->{file}: $!";
    return 1;
}

1;

__END__
