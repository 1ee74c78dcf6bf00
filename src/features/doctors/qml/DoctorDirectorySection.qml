import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The doctor directory of the home screen: the search field, the specialty
// chips and the doctors of the current search. The search and the list
// belong to the directory and outlive this section; the pause timer of the
// field belongs to the section and ends with it.
ColumnLayout {
    id: section
    readonly property var directory: appState.directory
    readonly property var list: directory.list
    // Cards per row: one on narrow windows, more as the width allows.
    readonly property int columns: Math.max(1, Math.min(3, Math.floor((width + 14) / 380)))

    spacing: 14

    Component.onCompleted: {
        searchInput.text = directory.query
        list.watch()
    }
    Component.onDestruction: list.unwatch()

    // The directory's query follows the field once typing pauses.
    Timer {
        id: searchTimer
        objectName: "searchTimer"
        interval: 350
        onTriggered: section.directory.setQuery(searchInput.text.trim())
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            Layout.preferredWidth: Math.ceil(implicitWidth) // layouts round widths down
            Layout.maximumWidth: section.width - accreditedBadge.implicitWidth - 8
            text: qsTr("دليل الأطباء والاستشاريين")
            color: Theme.darkText
            font.pixelSize: 17
            font.weight: Font.ExtraBold
            elide: Text.ElideRight
        }
        Rectangle {
            id: accreditedBadge
            implicitWidth: accreditedRow.implicitWidth + 14
            implicitHeight: 24
            radius: 12
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.1)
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
                    font.pixelSize: 11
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
        color: "white"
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
                placeholderTextColor: "#94A3B8"
                color: Theme.darkText
                font.pixelSize: 14
                background: null
                topPadding: 12
                bottomPadding: 12
                leftPadding: 0
                rightPadding: 0
                horizontalAlignment: TextInput.AlignRight
                LayoutMirroring.enabled: false
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextChanged: searchTimer.restart()
            }
            ToolButton {
                objectName: "clearSearchButton"
                visible: searchInput.text.length > 0
                implicitWidth: 36
                implicitHeight: 36
                contentItem: Icon { name: "close"; size: 20; color: Theme.secondaryText }
                Accessible.name: qsTr("مسح")
                onClicked: {
                    searchInput.clear()
                    searchTimer.restart()
                }
            }
        }
    }

    ListView {
        id: chips
        objectName: "specialtyChips"
        Layout.fillWidth: true
        implicitHeight: 44
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Right to left, the row starts at the right edge; a new width would
        // otherwise leave it scrolled.
        onWidthChanged: positionViewAtBeginning()
        model: section.directory.specialties
        delegate: AbstractButton {
            id: chip
            required property var modelData
            readonly property bool selected: modelData.key === section.directory.specialty
            objectName: "specialtyChip:" + modelData.key
            height: 44
            leftPadding: 14
            rightPadding: 14
            onClicked: section.directory.setSpecialty(modelData.key)
            contentItem: Row {
                spacing: 6
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: chip.modelData.icon
                    size: 18
                    color: chip.selected ? "white" : Theme.primary
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData.titleAr
                    color: chip.selected ? "white" : Theme.darkText
                    font.pixelSize: 13
                    font.bold: true
                }
            }
            background: Rectangle {
                radius: 22
                color: chip.selected ? Theme.primary : (chip.down ? Theme.lightBackground : "white")
                border.color: chip.selected ? Theme.primary : Theme.border
                border.width: 1
            }
        }
    }

    // Loading (also before the first fetch).
    ColumnLayout {
        objectName: "directoryLoading"
        visible: !section.list.ready && !section.list.failed
        Layout.fillWidth: true
        Layout.topMargin: 24
        Layout.bottomMargin: 24
        spacing: 10
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("جاري جلب قائمة الأطباء...")
            color: Theme.secondaryText
            font.pixelSize: 13
        }
    }

    ColumnLayout {
        objectName: "directoryError"
        visible: section.list.failed
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.bottomMargin: 16
        spacing: 10
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "cloud_off"
            size: 52
            color: Theme.alert
        }
        Label {
            objectName: "directoryErrorText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("تعذر تحميل الدليل: ") + section.list.failureText
            color: Theme.alert
            font.pixelSize: 13
            font.bold: true
            wrapMode: Text.Wrap
        }
        PrimaryButton {
            objectName: "directoryRetryButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(implicitWidth + 32, 180)
            implicitHeight: 44
            text: qsTr("إعادة المحاولة")
            onClicked: section.list.refresh()
        }
    }

    ColumnLayout {
        objectName: "directoryEmpty"
        visible: section.list.ready && section.list.count === 0
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.bottomMargin: 16
        spacing: 8
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "person_search"
            size: 56
            color: "#94A3B8"
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("لم نجد أطباء يطابقون خيارات البحث.")
            color: Theme.darkText
            font.pixelSize: 15
            font.bold: true
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("يرجى تجربة البحث باسم آخر أو اختيار تخصص مختلف.")
            color: Theme.secondaryText
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
    }

    // The cards, equal in width, each row as high as its highest card.
    Flow {
        id: grid
        objectName: "doctorGrid"
        visible: section.list.ready && section.list.count > 0
        Layout.fillWidth: true
        spacing: 14
        readonly property real cardWidth: Math.floor((width - (section.columns - 1) * spacing) / section.columns)

        Repeater {
            id: cards
            // Changes whenever a card comes or goes, for rowHeight().
            property int revision: 0
            model: section.list.doctors
            onItemAdded: revision++
            onItemRemoved: revision++
            DoctorCard {
                required property var modelData
                required property int index
                width: grid.cardWidth
                height: Math.max(implicitHeight, section.rowHeight(index))
                doctor: modelData
            }
        }
    }

    function rowHeight(index) {
        if (columns < 2 || cards.revision < 0)
            return 0
        const first = index - index % columns
        let highest = 0
        for (let i = first; i < Math.min(first + columns, cards.count); ++i) {
            const card = cards.itemAt(i)
            if (card)
                highest = Math.max(highest, card.implicitHeight)
        }
        return highest
    }
}
