pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qelora

// The lab results, in the server's order, each with its reading.
Item {
    id: tab
    // The file shown (null: the patient's own) and its cards' kind.
    property MedicalFileProvider source: null
    property bool plain: false
    objectName: "labResultsTab"
    readonly property LabResultsModel results: LabResultsModel {
        source: tab.source
    }

    FileTabEmpty {
        objectName: "labResultsEmpty"
        anchors.centerIn: parent
        visible: list.count === 0
        text: tab.plain ? qsTr("لا توجد نتائج فحوصات مخبرية.") : qsTr("لا توجد نتائج فحوصات مخبرية مسجلة.")
    }

    ListView {
        id: list
        objectName: "labResultsList"
        anchors.fill: parent
        visible: list.count > 0
        model: tab.results
        clip: true
        spacing: 12
        topMargin: 16
        bottomMargin: 16
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}
        delegate: Item {
            id: row
            required property labResult record
            width: list.width
            height: card.implicitHeight
            LabResultCard {
                id: card
                width: Math.min(row.width - 32, 860)
                anchors.horizontalCenter: parent.horizontalCenter
                record: row.record
                plain: tab.plain
            }
        }
    }
}
