// Opens and closes the drop-down menus of the page.
function toggleMenu(id) {
  var menu = document.getElementById(id);
  if (menu.style.display == "block") {
    menu.style.display = "none";
  } else {
    menu.style.display = "block";
  }
}

function closeAll(menus) {
  for (var i = 0; i < menus.length; i++) {
    // the list may hold names of removed menus
    var menu = document.getElementById(menus[i]);
    if (menu != null &&
        menu.style.display == "block") {
      menu.style.display = "none";
    }
  }
}
