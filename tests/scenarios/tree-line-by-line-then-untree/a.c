int f()
{
    if (x)
        y();
    /* the result */
    return 0;
}
