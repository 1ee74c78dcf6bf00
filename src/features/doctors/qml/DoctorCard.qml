import QtQuick
import QtQuick.Controls
import Qelora

// One doctor of the directory: picture, name, specialization, clinic,
// rating, experience and fee. The whole card and its button open the
// doctor's profile.
AbstractButton {
    id: card
    // A Doctor record of the directory list.
    required property var record

    readonly property string name: "د. " + DoctorDirectory.displayName(card.record)

    objectName: "doctorCard"
    padding: 16
    hoverEnabled: true
    implicitHeight: card.implicitContentHeight + card.topPadding + card.bottomPadding
    onClicked: App.router.push("/doctor/" + card.record.id)
    Accessible.name: card.name

    background: Rectangle {
        radius: 18
        color: card.down ? Theme.lightBackground : Theme.surface
        border.color: card.hovered || card.visualFocus ? Theme.tint(Theme.primary, 0.35) : Theme.border
        border.width: 1
    }

    contentItem: DoctorCardBody {
        record: card.record
        name: card.name
        onProfileClicked: card.clicked()
    }
}
