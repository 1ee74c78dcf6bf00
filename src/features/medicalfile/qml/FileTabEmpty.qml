import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// A tab of the file without records: the clinic's mark and a grey bold line.
ColumnLayout {
    id: empty
    property string text
    width: Math.min(parent ? parent.width - 48 : 420, 420)
    spacing: 14
    BrandLogo {
        Layout.alignment: Qt.AlignHCenter
        variant: "icon"
        decorative: true
        size: 64
        opacity: 0.5
    }
    Label {
        objectName: "fileTabEmptyText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: empty.text
        color: Theme.secondaryText
        font.pixelSize: Theme.fontBody
        font.bold: true
        wrapMode: Text.WordWrap
    }
}
