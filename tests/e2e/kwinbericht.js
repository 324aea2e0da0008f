// SPDX-License-Identifier: GPL-3.0-or-later
// A KWin script that reports, on KWin's standard error, each window KWin adds with the frame
// geometry it gives it first, every later change of that geometry, and the window's removal:
//   veltrana-fenster neu|bewegt|weg X,Y,BREITE,HOEHE TITEL
function melde(was, fenster) {
    const g = fenster.frameGeometry;
    print(["veltrana-fenster", was, [g.x, g.y, g.width, g.height].join(","), fenster.caption].join(" "));
}

workspace.windowAdded.connect(fenster => {
    melde("neu", fenster);
    fenster.frameGeometryChanged.connect(() => melde("bewegt", fenster));
});
workspace.windowRemoved.connect(fenster => melde("weg", fenster));
