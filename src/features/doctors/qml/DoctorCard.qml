import QtQuick
import QtQuick.Controls
import Qelora

// One doctor of the directory: picture, name, specialization, clinic,
// rating, experience and fee. The whole card and its button open the
// doctor's profile. A screen reader reads the card as one button: the name,
// then the specialization, clinic and figures as its description.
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
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: card.name
    Accessible.onPressAction: card.clicked()
    Accessible.description: card.record.specialization
                            + (card.record.hasClinicName ? "، " + card.record.clinicName : "")
                            + "، " + qsTr("التقييم %1").arg(Format.decimal(card.record.rating))
                            + "، " + qsTr("خبرة +%1 سنوات").arg(card.record.experienceYears)
                            + (card.record.consultationFee > 0
                               ? "، " + qsTr("رسوم الكشف %1 ريال").arg(Format.whole(card.record.consultationFee)) : "")

    background: Rectangle {
        radius: 18
        color: card.down ? Theme.lightBackground : Theme.surface
        border.color: card.hovered ? Theme.tint(Theme.primary, 0.35) : Theme.border
        border.width: 1
        FocusRing {
            shown: card.visualFocus
            cornerRadius: 18
        }
    }

    contentItem: DoctorCardBody {
        record: card.record
        name: card.name
        onProfileClicked: card.clicked()
    }
}
