import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The head of the doctor directory: its title, the search field and the
// specialty chips. The search belongs to the directory and outlives this
// header; the pause timer of the field belongs to the header and ends with it.
ColumnLayout {
    id: directoryHead
    readonly property DoctorDirectory directory: DoctorDirectory

    spacing: 14

    Component.onCompleted: searchInput.text = directoryHead.directory.query

    // The directory's query follows the field once typing pauses.
    Timer {
        id: searchTimer
        objectName: "searchTimer"
        interval: 350
        onTriggered: directoryHead.directory.setQuery(searchInput.text.trim())
    }

    RowLayout {
        id: titleRow
        Layout.fillWidth: true
        spacing: 8
        // The title wraps rather than pushing the badge out of the row.
        Label {
            Layout.preferredWidth: Math.min(Math.ceil(implicitWidth), // layouts round widths down
                                            titleRow.width - accreditedBadge.implicitWidth - 2 * titleRow.spacing)
            text: qsTr("دليل الأطباء والاستشاريين")
            color: Theme.darkText
            font.pixelSize: Theme.fontSubtitleLarge
            font.weight: Font.ExtraBold
            wrapMode: Text.WordWrap
        }
        Rectangle {
            id: accreditedBadge
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("معتمدون رسمياً")
            implicitWidth: accreditedRow.implicitWidth + 14
            implicitHeight: Theme.scaled(24)
            radius: 12
            color: Theme.tint(Theme.primary, 0.1)
            Row {
                id: accreditedRow
                anchors.centerIn: parent
                spacing: 3
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "verified_user"
                    size: 13
                    color: Theme.primary
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("معتمدون رسمياً")
                    color: Theme.primary
                    font.pixelSize: Theme.fontTiny
                    font.bold: true
                }
            }
        }
        Item { Layout.fillWidth: true }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 52
        radius: 14
        color: Theme.surface
        border.color: searchInput.activeFocus ? Theme.primary : Theme.border
        border.width: searchInput.activeFocus ? 2 : 1

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 8
            Icon {
                name: "search"
                size: 22
                color: Theme.secondaryText
            }
            TextField {
                id: searchInput
                objectName: "doctorSearchField"
                Layout.fillWidth: true
                Layout.fillHeight: true
                placeholderText: qsTr("ابحث بالاسم، التخصص الدقيق، أو العيادة...")
                placeholderTextColor: Theme.placeholderText
                color: Theme.darkText
                font.pixelSize: Theme.fontBody
                background: null
                topPadding: 12
                bottomPadding: 12
                leftPadding: 0
                rightPadding: 0
                horizontalAlignment: TextInput.AlignRight
                LayoutMirroring.enabled: false
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.name: qsTr("البحث عن طبيب")
                Accessible.description: searchInput.placeholderText
                Accessible.searchEdit: true
                onTextChanged: searchTimer.restart()
            }
            ToolButton {
                id: clearButton
                objectName: "clearSearchButton"
                visible: searchInput.text.length > 0
                implicitWidth: 36
                implicitHeight: 36
                contentItem: Icon { name: "close"; size: 20; color: Theme.secondaryText }
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("مسح البحث")
                Accessible.onPressAction: clearButton.clicked()
                onClicked: {
                    searchInput.clear()
                    searchTimer.restart()
                }
            }
            ToolButton {
                id: voiceButton
                objectName: "voiceSearchButton"
                implicitWidth: 36
                implicitHeight: 36
                contentItem: Icon { name: "mic"; size: 22; color: Theme.primary }
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                ToolTip.visible: voiceButton.hovered || voiceButton.pressed
                ToolTip.delay: 400
                ToolTip.text: qsTr("البحث الصوتي الذكي بالعامية")
                Accessible.name: qsTr("البحث الصوتي الذكي بالعامية")
                Accessible.onPressAction: voiceButton.clicked()
                onClicked: RequestAssistant.showSheet()
            }
        }
    }

    ListView {
        id: chips
        objectName: "specialtyChips"
        Layout.fillWidth: true
        implicitHeight: Theme.scaled(44)
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Right to left, the row starts at the right edge; a new width would
        // otherwise leave it scrolled.
        onWidthChanged: positionViewAtBeginning()
        model: directoryHead.directory.specialties
        delegate: AbstractButton {
            id: chip
            required property var modelData
            readonly property bool selected: chip.modelData.key === DoctorDirectory.specialty
            objectName: "specialtyChip:" + chip.modelData.key
            height: 44
            leftPadding: 14
            rightPadding: 14
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("تخصص: %1").arg(chip.modelData.titleAr)
            Accessible.checkable: true
            Accessible.checked: chip.selected
            Accessible.onToggleAction: chip.clicked()
            Accessible.onPressAction: chip.clicked()
            onClicked: DoctorDirectory.setSpecialty(chip.modelData.key)
            contentItem: Row {
                spacing: 6
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: chip.modelData.icon
                    size: 18
                    color: chip.selected ? Theme.onPrimary : Theme.primary
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData.titleAr
                    color: chip.selected ? Theme.onPrimary : Theme.darkText
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
            }
            background: Rectangle {
                radius: 22
                color: chip.selected ? Theme.primary : (chip.down ? Theme.lightBackground : Theme.surface)
                border.color: chip.selected ? Theme.primary : Theme.border
                border.width: 1
                FocusRing {
                    shown: chip.visualFocus
                    cornerRadius: 22
                    offset: 0
                }
            }
        }
    }
}
