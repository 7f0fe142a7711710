var a = 1;
function f(x) { return x * 2; }
  if (a) a++; else a--;
var b = 2;
var c = 3;
