import QtQuick
import QtQuick.Layouts
import Qelora

// The signed-in patient's file: one load for the three tabs (a spinner, the
// failure with a retry, or the tab chosen in the screen's bar). A failed
// load is said as such, never shown as an empty file.
Item {
    id: content
    // The tab shown (0 lab results, 1 prescriptions, 2 radiology): the
    // screen's bar sets it.
    property int currentTab: 0

    LoadView {
        anchors.fill: parent
        load: MedicalFileSource.load
        errorTitle: qsTr("حدث خطأ: ")
        showFailureText: true
        spinnerName: "medicalFileLoading"
        errorName: "medicalFileError"
        errorTextName: "medicalFileErrorText"

        StackLayout {
            objectName: "medicalFileTabPages"
            anchors.fill: parent
            currentIndex: content.currentTab

            LabResultsTab {}
            PrescriptionsTab {}
            RadiologyTab {}
        }
    }
}
