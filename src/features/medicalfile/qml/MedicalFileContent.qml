import QtQuick
import QtQuick.Layouts
import Qelora

// A medical file: one load for the three tabs (a spinner, the failure with
// a retry, or the tab chosen in the screen's bar). A failed load is said as
// such, never shown as an empty file. The signed-in patient's own file
// unless `source` gives another (a dependant's).
Item {
    id: content
    // The tab shown (0 lab results, 1 prescriptions, 2 radiology): the
    // screen's bar sets it.
    property int currentTab: 0
    // The file shown; null: the patient's own (MedicalFileSource).
    property MedicalFileProvider source: null
    // The cards of a dependant's file: an icon, the name and one line, with
    // no reading, dose chip or order button.
    property bool plain: false

    LoadView {
        anchors.fill: parent
        load: content.source ? content.source.load : MedicalFileSource.load
        errorTitle: qsTr("حدث خطأ: ")
        showFailureText: true
        spinnerName: "medicalFileLoading"
        errorName: "medicalFileError"
        errorTextName: "medicalFileErrorText"

        StackLayout {
            objectName: "medicalFileTabPages"
            anchors.fill: parent
            currentIndex: content.currentTab

            LabResultsTab {
                source: content.source
                plain: content.plain
            }
            PrescriptionsTab {
                source: content.source
                plain: content.plain
            }
            RadiologyTab {
                source: content.source
                plain: content.plain
            }
        }
    }
}
