import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The heading of a card of the doctor's profile: an icon and a title.
RowLayout {
    id: heading
    property string iconName
    property string title
    spacing: 8
    Icon { name: heading.iconName; size: 22; color: Theme.primary }
    Label {
        Layout.fillWidth: true
        text: heading.title
        color: Theme.darkText
        font.pixelSize: Theme.fontSubtitle
        font.bold: true
        wrapMode: Text.WordWrap
    }
}
