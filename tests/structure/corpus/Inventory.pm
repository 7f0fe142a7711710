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

=head2 transfer

    $inv->transfer('A-100', from => 'north', to => 'south', count => 3);

Moves stock between warehouses; croaks when the source holds too few.

=cut

sub transfer {
    my ($self, $sku, %how) = @_;
    my ($from, $to, $count) = @how{qw(from to count)};
    croak "transfer needs from, to and count"
        unless defined $from and defined $to and $count;
    my $have = $self->count($sku, $from);
    if ($have < $count) {
        croak sprintf("only %d of %s in %s, %d asked",
                      $have, $sku, $from, $count);
    }
    $self->add($sku, $from, -$count);
    $self->add($sku, $to, $count);
    push @{ $self->{journal} }, {
        sku   => $sku,
        from  => $from,
        to    => $to,
        count => $count,
        at    => time,
    };
    return $self;
}

# Items whose total over all warehouses is below their reorder level,
# with the shortfall; levels come from a hash of sku => level.
sub shortfalls {
    my ($self, $levels) = @_;
    my %short;
    SKU: for my $sku (keys %$levels) {
        my $total = 0;
        for my $where ($self->warehouses) {
            $total += $self->count($sku, $where);
            next SKU if $total >= $levels->{$sku};
        }
        $short{$sku} = $levels->{$sku} - $total;
    }
    return map { [$_, $short{$_}] }
        sort { $short{$b} <=> $short{$a} or $a cmp $b } keys %short;
}

sub report {
    my ($self, %opt) = @_;
    my $width = $opt{width} || 12;
    my @lines = map {
        my $sku = $_;
        sprintf("%-${width}s %s", $sku,
                join(' ', map { "$_=" . $self->count($sku, $_) }
                              $self->warehouses));
    } sort keys %{ $self->{counts} };
    my $when = localtime;
    return <<"REPORT" . join("\n", @lines) . "\n";
Stock report, $when
@{[ '-' x 40 ]}
REPORT
}

sub DESTROY {
    my ($self) = @_;
    local ($@, $!);
    eval { $self->save if $self->{dirty} and $self->{autosave}; 1 }
        or warn "inventory not saved: $@";
}

1;

__END__
