import QtQuick
import QtQuick.Controls

// The vertical scroll bar of a scrolling page, named for screen readers:
// ScrollBar.vertical: PageScrollBar {}
ScrollBar {
    Accessible.name: qsTr("شريط التمرير")
}
