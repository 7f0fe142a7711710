int f()
{
    if (x)

        y();

    return 0;
}
