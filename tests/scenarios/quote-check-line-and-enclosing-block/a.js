if (a[i] == "x)") { go(); }
s = "say ""hi""";
while (a &&
       b) {
x = f(a[1]) + (b
y = g(c) + d)
z
