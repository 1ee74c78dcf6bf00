pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The vaccination schedule ("/vaccinations") of the signed-in patient or of
// one family member (the selector shows once the members have loaded and
// there are any), grouped under milestone headings. A failed load says so,
// with a retry, never "no vaccines".
ScreenPage {
    id: page
    objectName: "vaccinationsScreen"
    title: qsTr("التطعيمات")
    branded: true
    bar.brandedTitleName: "vaccinationsTitle"
    bar.titleName: "vaccinationsTitle"
    ground: Theme.lightBackground

    // The member whose schedule is shown; empty: the patient's own.
    property string selectedId: ""
    readonly property Load membersLoad: FamilyMembersSource.load
    readonly property var members: FamilyMembersSource.members
    readonly property bool showSelector: page.membersLoad.ready && page.members.length > 0
    // The selector's entries: the patient, then each member by name.
    function choices() {
        const names = page.members.map(m => m.fullName)
        names.unshift(qsTr("حسابي الشخصي"))
        return names
    }
    Component.onCompleted: page.membersLoad.watch()
    Component.onDestruction: page.membersLoad.unwatch()

    readonly property VaccinationScheduleModel schedule: VaccinationScheduleModel {
        patientId: page.selectedId
    }

    Rectangle {
        id: selectorBar
        objectName: "memberSelector"
        visible: page.showSelector
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: page.showSelector ? selectorRow.implicitHeight + 20 : 0
        color: Theme.surface
        RowLayout {
            id: selectorRow
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            Icon {
                name: "child_care"
                size: 24
                color: Theme.fixedBlue
            }
            Label {
                text: qsTr("عرض جدول لقاحات: ")
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
            ComboBox {
                id: memberBox
                objectName: "memberBox"
                Layout.fillWidth: true
                font.pixelSize: Theme.fontSmall
                focusPolicy: Qt.StrongFocus
                // The patient first, then each member by name.
                model: page.choices()
                Accessible.name: qsTr("عرض جدول لقاحات: %1").arg(memberBox.displayText)
                Accessible.onPressAction: memberBox.popup.open()
                onActivated: index => page.selectedId = index > 0 ? page.members[index - 1].dependentId : ""
                delegate: ItemDelegate {
                    id: option
                    required property string modelData
                    required property int index
                    width: option.ListView.view.width
                    text: option.modelData
                    font.pixelSize: Theme.fontSmall
                    highlighted: option.ListView.isCurrentItem
                    Accessible.name: option.text
                }
                contentItem: Label {
                    readonly property real arrowSpace: memberBox.indicator ? memberBox.indicator.width + 4 : 14
                    leftPadding: memberBox.mirrored ? arrowSpace : 14
                    rightPadding: memberBox.mirrored ? 14 : arrowSpace
                    text: memberBox.displayText
                    color: Theme.darkText
                    font: memberBox.font
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    implicitHeight: Theme.scaled(44)
                    radius: 10
                    color: Theme.lightBackground
                    border.color: memberBox.activeFocus ? Theme.primary : Theme.border
                    border.width: memberBox.activeFocus ? 2 : 1
                }
            }
        }
    }

    LoadView {
        anchors.top: selectorBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        load: page.schedule.load
        errorTitle: qsTr("حدث خطأ في تحميل جدول التطعيمات: ")
        showFailureText: true
        spinnerName: "vaccinationsLoading"
        errorName: "vaccinationsError"
        errorTextName: "vaccinationsErrorText"

        Label {
            objectName: "vaccinationsEmpty"
            visible: list.count === 0
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            text: qsTr("لا توجد لقاحات مسجلة حالياً.")
            color: Theme.secondaryText
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        ListView {
            id: list
            objectName: "vaccinationsList"
            anchors.fill: parent
            visible: list.count > 0
            model: page.schedule
            clip: true
            spacing: 10
            topMargin: 16
            bottomMargin: 16
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: PageScrollBar {}
            // A milestone's heading leads its first dose.
            delegate: Item {
                id: row
                required property vaccinationEntry record
                required property string heading
                required property bool firstOfGroup
                width: list.width
                height: rowColumn.implicitHeight
                ColumnLayout {
                    id: rowColumn
                    width: Math.min(row.width - 32, 860)
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    ColumnLayout {
                        visible: row.firstOfGroup
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        spacing: 6
                        Label {
                            objectName: "milestoneHeading"
                            Layout.fillWidth: true
                            Accessible.role: Accessible.Heading
                            Accessible.name: row.heading
                            text: row.heading
                            color: Theme.fixedBlue
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            horizontalAlignment: Text.AlignLeft
                            leftPadding: 12
                            rightPadding: 12
                            topPadding: 6
                            bottomPadding: 6
                            background: Rectangle {
                                radius: 8
                                color: Theme.tint(Theme.fixedBlue, 0.12)
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Theme.border
                        }
                    }
                    VaccineCard {
                        Layout.fillWidth: true
                        entry: row.record
                    }
                }
            }
        }
    }
}
