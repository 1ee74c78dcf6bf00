pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qelora

// The prescribed medications, in the server's order, each with its order button.
Item {
    id: tab
    // The file shown (null: the patient's own) and its cards' kind.
    property MedicalFileProvider source: null
    property bool plain: false
    objectName: "prescriptionsTabPage"
    readonly property PrescriptionsModel prescriptions: PrescriptionsModel {
        source: tab.source
    }

    FileTabEmpty {
        objectName: "prescriptionsEmpty"
        anchors.centerIn: parent
        visible: list.count === 0
        text: qsTr("لا توجد وصفات طبية مسجلة.")
    }

    ListView {
        id: list
        objectName: "prescriptionsList"
        anchors.fill: parent
        visible: list.count > 0
        model: tab.prescriptions
        clip: true
        spacing: 12
        topMargin: 16
        bottomMargin: 16
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}
        delegate: Item {
            id: row
            required property prescriptionItem record
            width: list.width
            height: card.implicitHeight
            PrescriptionCard {
                id: card
                width: Math.min(row.width - 32, 860)
                anchors.horizontalCenter: parent.horizontalCenter
                record: row.record
                plain: tab.plain
            }
        }
    }
}
