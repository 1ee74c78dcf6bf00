import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The doctor's biography and certificates. A biography with both an Arabic
// and an English section has two chips to choose the language; Arabic shows
// first. Links in the text open in the browser.
AppCard {
    id: biography
    // The biography as the server sends it (Markdown).
    property string bio
    // The English section shows.
    property bool showEnglish: false

    readonly property var parts: DoctorDirectory.bioParts(biography.bio)
    readonly property bool bilingual: biography.parts.arabic.length > 0 && biography.parts.english.length > 0
    readonly property bool englishShown: biography.showEnglish && biography.parts.english.length > 0

    // One of the two language chips.
    component LanguageChip: AbstractButton {
        id: chip
        property bool selected
        leftPadding: 12
        rightPadding: 12
        implicitWidth: chip.implicitContentWidth + chip.leftPadding + chip.rightPadding
        implicitHeight: Theme.scaled(30)
        focusPolicy: Qt.StrongFocus
        Accessible.name: chip.text
        Accessible.checkable: true
        Accessible.checked: chip.selected
        Accessible.onToggleAction: chip.clicked()
        Accessible.onPressAction: chip.clicked()
        background: Rectangle {
            radius: 15
            color: chip.selected ? Theme.primary : Theme.surface
            border.color: chip.selected ? Theme.primary : Theme.border
            FocusRing {
                shown: chip.visualFocus
                cornerRadius: 15
            }
        }
        contentItem: Label {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: chip.text
            color: chip.selected ? Theme.onPrimary : Theme.darkText
            font.pixelSize: Theme.fontCaption
            font.bold: true
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    ColumnLayout {
        width: parent.width
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            ProfileCardTitle {
                Layout.fillWidth: true
                iconName: "workspace_premium"
                title: qsTr("السيرة المهنية والشهادات")
            }
            // The chips in a row of their own: the row is laid out anew when
            // they appear with a bilingual biography.
            Row {
                spacing: 6
                LanguageChip {
                    objectName: "arabicBioChip"
                    visible: biography.bilingual
                    text: qsTr("عربي")
                    Accessible.name: qsTr("العربية")
                    selected: !biography.showEnglish
                    onClicked: biography.showEnglish = false
                }
                LanguageChip {
                    objectName: "englishBioChip"
                    visible: biography.bilingual
                    text: "English"
                    Accessible.name: qsTr("الإنجليزية")
                    selected: biography.showEnglish
                    onClicked: biography.showEnglish = true
                }
            }
        }
        Text {
            id: bioText
            objectName: "bioText"
            Layout.fillWidth: true
            text: biography.englishShown ? biography.parts.english
                : biography.parts.arabic.length > 0 ? biography.parts.arabic
                : qsTr("استشاري معتمد لدى المنظومة الصحية الموحدة للرعاية الطبية.")
            textFormat: Text.MarkdownText
            wrapMode: Text.WordWrap
            color: Theme.darkText
            linkColor: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            lineHeight: 1.2
            // English reads left to right, whatever the window's direction.
            LayoutMirroring.enabled: false
            horizontalAlignment: biography.englishShown ? Text.AlignLeft : Text.AlignRight
            onLinkActivated: link => { if (link.length > 0) Desktop.openLink(link) }
            HoverHandler {
                enabled: bioText.hoveredLink.length > 0
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
