import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// The booking form: a doctor, a date within the next 60 days, one of that
// day's free times, and the patient's name, mobile number and complaint.
Page {
    id: page
    property var route
    property var payload
    readonly property bool stacked: StackView.index > 0
    readonly property var router: appState.router
    readonly property var booking: appState.booking
    readonly property var list: appState.directory.list

    // The doctor's id, or null while none is chosen. A doctor handed over by
    // the route stays chosen even when the current list does not hold it.
    property var selectedDoctorId: route && route.params && route.params.doctorId !== undefined
                                   ? route.params.doctorId : null
    // Tomorrow, at noon so that no time zone moves it to another day.
    property date selectedDate: {
        const now = new Date()
        return new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 12)
    }
    // The chosen time; empty while none is chosen.
    property string selectedTime: ""
    // The field messages show once the button has been pressed.
    property bool validated: false
    // A booking sent from this form is under way.
    property bool awaitingBooking: false

    readonly property string nameError: validated && nameField.text.trim().length === 0
                                        ? qsTr("يرجى إدخال اسم المريض") : ""
    readonly property string phoneError: validated ? phoneProblem(phoneField.text) : ""

    function phoneProblem(text) {
        if (text.trim().length === 0)
            return qsTr("يرجى إدخال رقم الهاتف")
        if (!AuthForms.isValidMobile(text.trim()))
            return qsTr("يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)")
        return ""
    }

    // The drop-down's entries: the doctors of the directory's current search.
    readonly property var doctorItems: {
        const items = []
        const doctors = list.doctors
        for (let i = 0; i < doctors.length; ++i) {
            const d = doctors[i]
            items.push({ "id": d.id, "text": qsTr("د. ") + d.fullName + " (" + d.specialization + ")" })
        }
        return items
    }
    readonly property int doctorIndex: {
        if (selectedDoctorId === null)
            return -1
        for (let i = 0; i < doctorItems.length; ++i)
            if (doctorItems[i].id === selectedDoctorId)
                return i
        return -1
    }

    // A chosen doctor that the list does not hold: named when the profile
    // is already known, else by the id.
    readonly property string unlistedDoctorText: {
        if (selectedDoctorId === null)
            return ""
        const known = appState.directory.profile(selectedDoctorId)
        if (known.ready)
            return qsTr("د. ") + known.doctor.fullName + " (" + known.doctor.specialization + ")"
        return qsTr("د. ") + "#" + selectedDoctorId
    }

    // The free times of the chosen doctor on the chosen date.
    property var slots: null
    readonly property string slotsKey: selectedDoctorId === null ? "" : Format.isoDate(selectedDate) + "|" + selectedDoctorId
    onSlotsKeyChanged: watchSlots()
    function watchSlots() {
        if (!started)
            return
        const next = selectedDoctorId === null ? null : booking.slotsFor(Format.isoDate(selectedDate), selectedDoctorId)
        if (next === slots)
            return
        if (slots)
            slots.unwatch()
        slots = next
        if (slots)
            slots.watch()
    }
    property bool started: false

    function chooseDoctor(id) {
        selectedDoctorId = id
        selectedTime = ""
    }
    function chooseDate(date) {
        selectedDate = date
        selectedTime = ""
    }
    function openDatePicker() {
        const now = new Date()
        datePicker.firstDate = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 12)
        datePicker.lastDate = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 60, 12)
        datePicker.selectedDate = selectedDate
        datePicker.open()
    }

    function submit() {
        page.forceActiveFocus()
        Qt.inputMethod.hide()
        validated = true
        if (nameError.length > 0 || phoneError.length > 0)
            return
        if (selectedDoctorId === null) {
            ApplicationWindow.window.showSnack(qsTr("يرجى اختيار الطبيب المعالج"), Theme.alert, 4000)
            return
        }
        if (selectedTime.length === 0) {
            ApplicationWindow.window.showSnack(qsTr("يرجى تحديد وقت الموعد من الأوقات المتاحة"), Theme.alert, 4000)
            return
        }
        awaitingBooking = true
        booking.submitBooking(complaintField.text.trim(), Format.isoDate(selectedDate), selectedDoctorId,
                              nameField.text.trim(), phoneField.text.trim(), selectedTime)
    }

    Connections {
        target: page.booking
        function onBookingSucceeded(appointment) {
            const mine = page.awaitingBooking
            page.awaitingBooking = false
            if (mine && page.visible && page.StackView.status === StackView.Active)
                page.router.replace("/appointment-confirmation", appointment)
        }
        function onBookingFailed() { page.awaitingBooking = false }
    }

    Component.onCompleted: {
        const auth = appState.auth
        if (auth.state.hasUser) {
            nameField.text = auth.user.fullName
            phoneField.text = auth.user.phone
        }
        list.watch()
        started = true
        watchSlots()
    }
    Component.onDestruction: {
        list.unwatch()
        if (slots)
            slots.unwatch()
    }

    background: Rectangle { color: Theme.background }
    header: ToolBar {
        height: 56
        background: Rectangle { color: Theme.primary }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 12
            spacing: 4
            ToolButton {
                visible: page.stacked
                contentItem: Icon { name: "arrow_forward"; color: "white" }
                onClicked: page.router.back()
                Accessible.name: qsTr("رجوع")
            }
            BrandedTitle {
                Layout.fillWidth: true
                Layout.leftMargin: page.stacked ? 0 : 8
                title: qsTr("حجز موعد عيادة فوري")
            }
        }
    }

    // The heading of a step of the form.
    component StepTitle: Label {
        Layout.fillWidth: true
        Layout.topMargin: 6
        color: Theme.darkText
        font.pixelSize: 15
        font.bold: true
        wrapMode: Text.WordWrap
    }

    // A free time: tapping it chooses it.
    component SlotChip: Rectangle {
        id: chip
        property string time
        property bool selected
        signal clicked()
        objectName: "slotChip"
        implicitWidth: Math.max(72, chipLabel.implicitWidth + 28)
        implicitHeight: 38
        radius: 10
        color: selected ? Theme.primary : "white"
        border.color: selected ? Theme.primary : Theme.border
        border.width: 1
        Label {
            id: chipLabel
            anchors.centerIn: parent
            text: chip.time
            color: chip.selected ? "white" : Theme.darkText
            font.pixelSize: 14
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: chip.clicked()
        }
    }

    DatePickerDialog {
        id: datePicker
        onPicked: date => page.chooseDate(date)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: form.implicitHeight + 48
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form
            width: Math.min(flick.width - 32, 720)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            spacing: 12

            ErrorBox {
                objectName: "bookingErrorBox"
                Layout.fillWidth: true
                text: page.booking.hasError ? page.booking.error : ""
            }

            // 1. The doctor.
            StepTitle { text: qsTr("1. الطبيب المعالج والعيادة *") }
            ComboBox {
                id: doctorBox
                objectName: "doctorBox"
                Layout.fillWidth: true
                implicitHeight: 52
                model: page.doctorItems
                textRole: "text"
                valueRole: "id"
                currentIndex: page.doctorIndex
                onActivated: index => {
                    page.chooseDoctor(page.doctorItems[index].id)
                    currentIndex = Qt.binding(() => page.doctorIndex)
                }
                displayText: page.selectedDoctorId === null
                             ? qsTr("اختر الاستشاري أو الطبيب المطلوب")
                             : (page.doctorIndex >= 0 ? page.doctorItems[page.doctorIndex].text : page.unlistedDoctorText)
                font.family: Theme.fontFamily
                font.pixelSize: 14
                background: Rectangle {
                    radius: 12
                    color: "white"
                    border.color: doctorBox.activeFocus || doctorBox.popup.visible ? Theme.primary : Theme.border
                    border.width: doctorBox.activeFocus ? 2 : 1
                }
                contentItem: RowLayout {
                    spacing: 10
                    Icon {
                        Layout.leftMargin: 14
                        name: "medical_services"
                        size: 22
                        color: Theme.primary
                    }
                    Label {
                        objectName: "doctorBoxText"
                        Layout.fillWidth: true
                        // The mark keeps the closing bracket after a Latin name.
                        text: doctorBox.displayText + "\u200E"
                        color: page.selectedDoctorId === null ? "#94A3B8" : Theme.darkText
                        font: doctorBox.font
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    width: doctorBox.width
                    highlighted: doctorBox.highlightedIndex === index
                    contentItem: Label {
                        text: modelData.text + "\u200E"
                        color: Theme.darkText
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: modelData.id === page.selectedDoctorId
                        elide: Text.ElideRight
                    }
                }
            }
            ProgressBar {
                objectName: "doctorListProgress"
                Layout.fillWidth: true
                visible: page.list.loading
                indeterminate: true
            }
            Label {
                objectName: "doctorListError"
                Layout.fillWidth: true
                visible: page.list.failed
                text: qsTr("تعذر تحميل قائمة الأطباء: ") + page.list.failureText
                color: Theme.alert
                font.pixelSize: 13
                wrapMode: Text.WordWrap
            }

            // 2. The date.
            StepTitle { text: qsTr("2. تاريخ الموعد الطبي *") }
            ItemDelegate {
                id: dateTile
                objectName: "dateTile"
                Layout.fillWidth: true
                implicitHeight: 56
                onClicked: page.openDatePicker()
                background: Rectangle {
                    radius: 12
                    color: dateTile.down ? Theme.lightBackground : "white"
                    border.color: Theme.border
                }
                contentItem: RowLayout {
                    spacing: 10
                    Icon { name: "calendar_month"; size: 22; color: Theme.primary }
                    Label {
                        objectName: "dateText"
                        Layout.fillWidth: true
                        text: Format.longDate(page.selectedDate)
                        color: Theme.darkText
                        font.pixelSize: 15
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Icon { name: "edit"; size: 20; color: Theme.secondaryText }
                }
            }

            // 3. The free times.
            StepTitle { text: qsTr("3. الأوقات المتاحة للحجز *") }
            Label {
                objectName: "chooseDoctorFirst"
                Layout.fillWidth: true
                visible: page.selectedDoctorId === null
                text: qsTr("يرجى اختيار الطبيب أولاً لعرض مواعيد الدوام")
                color: Theme.secondaryText
                font.pixelSize: 13
                wrapMode: Text.WordWrap
            }
            BusyIndicator {
                objectName: "slotsSpinner"
                Layout.alignment: Qt.AlignHCenter
                visible: page.slots !== null && !page.slots.ready && !page.slots.failed
                running: visible
            }
            Label {
                objectName: "slotsError"
                Layout.fillWidth: true
                visible: page.slots !== null && page.slots.failed
                text: qsTr("تعذر تحميل فترات المواعيد المتاحة")
                color: Theme.alert
                font.pixelSize: 13
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "noFreeSlots"
                Layout.fillWidth: true
                visible: page.slots !== null && page.slots.ready && page.slots.times.length === 0
                text: qsTr("لا توجد فترات شاغرة في هذا التاريخ. يرجى اختيار يوم آخر.")
                color: Theme.alert
                font.pixelSize: 13
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Flow {
                objectName: "slotChips"
                Layout.fillWidth: true
                visible: page.slots !== null && page.slots.ready
                spacing: 8
                Repeater {
                    model: page.slots !== null && page.slots.ready ? page.slots.times : []
                    delegate: SlotChip {
                        required property string modelData
                        time: modelData
                        selected: modelData === page.selectedTime
                        onClicked: page.selectedTime = modelData
                    }
                }
            }

            // 4. The patient.
            StepTitle { text: qsTr("4. بيانات المريض والأعراض *") }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: noteRow.implicitHeight + 24
                radius: 12
                color: "#FFFBEB"
                border.color: "#FDE68A"
                RowLayout {
                    id: noteRow
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 10
                    Icon { Layout.alignment: Qt.AlignTop; name: "vpn_key"; size: 20; color: "#B45309" }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("سيتم استخدام رقم الهاتف كاسم مستخدم وكلمة مرور للدخول لحسابك الطبي ومتابعة الوصفات والنتائج.")
                        color: "#92400E"
                        font.pixelSize: 13
                        wrapMode: Text.WordWrap
                    }
                }
            }
            AppTextField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                label: qsTr("اسم المريض بالكامل *")
                iconName: "person"
                errorText: page.nameError
                onAccepted: phoneField.input.forceActiveFocus()
            }
            AppTextField {
                id: phoneField
                objectName: "phoneField"
                Layout.fillWidth: true
                label: qsTr("رقم الهاتف (7xxxxxxxx) *")
                hint: qsTr("مثال: 774234456")
                iconName: "phone_iphone"
                leftToRight: true
                inputMethodHints: Qt.ImhDialableCharactersOnly
                errorText: page.phoneError
                onAccepted: complaintArea.forceActiveFocus()
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: -6
                text: qsTr("💡 اسم المستخدِم وكلمة المرور للدخول للحساب هما رقم هاتفك (مثال: 774234456).")
                color: Theme.secondaryText
                font.pixelSize: 12
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            ColumnLayout {
                id: complaintField
                objectName: "complaintField"
                property alias text: complaintArea.text
                Layout.fillWidth: true
                spacing: 4
                Label {
                    text: qsTr("الشكوى الرئيسية والأعراض (اختياري)")
                    color: Theme.darkText
                    font.pixelSize: 13
                    font.bold: true
                }
                Rectangle {
                    Layout.fillWidth: true
                    // Three lines of text.
                    implicitHeight: Math.max(complaintArea.implicitHeight, 3 * complaintArea.font.pixelSize * 1.6 + 28)
                    radius: 12
                    color: "white"
                    border.color: complaintArea.activeFocus ? Theme.primary : Theme.border
                    border.width: complaintArea.activeFocus ? 2 : 1
                    TextArea {
                        id: complaintArea
                        objectName: "complaintArea"
                        anchors.fill: parent
                        leftPadding: 16
                        rightPadding: 16
                        topPadding: 14
                        bottomPadding: 14
                        placeholderText: qsTr("اكتب وصفاً مختصراً للأعراض أو سبب الزيارة...")
                        placeholderTextColor: "#94A3B8"
                        color: Theme.darkText
                        font.pixelSize: 15
                        wrapMode: TextEdit.Wrap
                        background: null
                        horizontalAlignment: TextEdit.AlignRight
                        LayoutMirroring.enabled: false
                    }
                }
            }

            GradientButton {
                objectName: "confirmBookingButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: 52
                text: qsTr("تأكيد وحفظ الحجز الطبي")
                busy: page.booking.isSubmitting
                onClicked: page.submit()
            }
        }
    }
}
