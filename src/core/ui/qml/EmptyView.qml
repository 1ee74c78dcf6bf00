import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// An empty list: the clinic's mark, faded, and a line of text.
ColumnLayout {
    id: empty
    property string text
    property int logoSize: 64
    width: Math.min(parent ? parent.width - 48 : 420, 420)
    spacing: 14
    BrandLogo {
        Layout.alignment: Qt.AlignHCenter
        variant: "icon"
        decorative: true
        size: empty.logoSize
        opacity: 0.5
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: empty.text
        color: Theme.secondaryText
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WordWrap
    }
}
