pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The family vault ("/family-vault"): the guardian's card, the members the
// guardian keeps (or an invitation to add the first), each with a button to
// the member's medical file, and the bar's button that opens the add sheet.
// A failed load of the members says so, with a retry, never "no members".
ScreenPage {
    id: page
    objectName: "familyVaultScreen"
    title: qsTr("الملف الصحي العائلي")
    branded: true
    bar.brandedTitleName: "familyVaultTitle"
    bar.titleName: "familyVaultTitle"
    ground: Theme.lightBackground

    readonly property FamilyMembersModel members: FamilyMembersModel {}

    function openAdd() {
        App.router.openSheet(Qt.resolvedUrl("AddFamilyMemberSheet.qml"))
    }

    barActions: [
        FileBarAction {
            objectName: "addFamilyMemberAction"
            iconName: "person_add"
            tip: qsTr("إضافة فرد جديد")
            onClicked: page.openAdd()
        }
    ]

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 32, 860)
            x: (flick.width - width) / 2
            y: 20
            spacing: 16

            GuardianCard {
                Layout.fillWidth: true
            }

            Label {
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                text: qsTr("أفراد العائلة والمكفولين")
                color: Theme.darkText
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
                horizontalAlignment: Text.AlignLeft
            }

            LoadView {
                id: membersView
                Layout.fillWidth: true
                Layout.preferredHeight: membersView.showsContent ? membersColumn.implicitHeight : 240
                load: page.members.load
                errorTitle: qsTr("حدث خطأ: ")
                showFailureText: true
                spinnerName: "familyMembersLoading"
                errorName: "familyMembersError"
                errorTextName: "familyMembersErrorText"

                ColumnLayout {
                    id: membersColumn
                    width: parent.width
                    spacing: 12

                    AppCard {
                        objectName: "familyEmptyCard"
                        visible: page.members.count === 0
                        Layout.fillWidth: true
                        ColumnLayout {
                            width: parent.width
                            spacing: 12
                            Icon {
                                Layout.alignment: Qt.AlignHCenter
                                name: "family_restroom"
                                size: 48
                                color: Theme.mutedBorder
                            }
                            Label {
                                objectName: "familyEmptyText"
                                Layout.fillWidth: true
                                text: qsTr("لم تقم بإضافة أي تابعين أو أفراد عائلة بعد.")
                                color: Theme.secondaryText
                                font.pixelSize: Theme.fontBody
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                            }
                            PrimaryButton {
                                objectName: "addFirstMemberButton"
                                Layout.alignment: Qt.AlignHCenter
                                Layout.maximumWidth: parent.width
                                text: qsTr("إضافة طفل أو فرد عائلة الآن")
                                onClicked: page.openAdd()
                            }
                        }
                    }

                    Repeater {
                        model: page.members
                        delegate: MemberCard {
                            required property familyMember record
                            Layout.fillWidth: true
                            member: record
                        }
                    }
                }
            }
        }
    }
}
