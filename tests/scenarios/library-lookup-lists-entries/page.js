var a = [];
