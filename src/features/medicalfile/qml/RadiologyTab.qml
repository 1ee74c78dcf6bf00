pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qelora

// The radiology reports, in the server's order.
Item {
    id: tab
    // The file shown (null: the patient's own) and its cards' kind.
    property MedicalFileProvider source: null
    property bool plain: false
    objectName: "radiologyTabPage"
    readonly property RadiologyReportsModel reports: RadiologyReportsModel {
        source: tab.source
    }

    FileTabEmpty {
        objectName: "radiologyEmpty"
        anchors.centerIn: parent
        visible: list.count === 0
        text: qsTr("لا توجد تقارير أشعة مسجلة.")
    }

    ListView {
        id: list
        objectName: "radiologyList"
        anchors.fill: parent
        visible: list.count > 0
        model: tab.reports
        clip: true
        spacing: 12
        topMargin: 16
        bottomMargin: 16
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}
        delegate: Item {
            id: row
            required property radiologyReport record
            width: list.width
            height: card.implicitHeight
            RadiologyCard {
                id: card
                width: Math.min(row.width - 32, 860)
                anchors.horizontalCenter: parent.horizontalCenter
                record: row.record
                plain: tab.plain
            }
        }
    }
}
