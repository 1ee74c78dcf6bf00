<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>AddFamilyMemberSheet</name>
    <message>
        <source>تمت إضافة فرد العائلة بنجاح</source>
        <translation>Family member added</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>إضافة فرد جديد للملف العائلي</source>
        <translation>Add a new member to the family record</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>الاسم الرباعي الكامل *</source>
        <translation>Full name (four parts) *</translation>
    </message>
    <message>
        <source>يرجى إدخال اسم فرد العائلة</source>
        <translation>Please enter the family member&apos;s name</translation>
    </message>
    <message>
        <source>صلة القرابة *</source>
        <translation>Relationship *</translation>
    </message>
    <message>
        <source>صلة القرابة</source>
        <translation>Relationship</translation>
    </message>
    <message>
        <source>العمر (بالسنوات)</source>
        <translation>Age (years)</translation>
    </message>
    <message>
        <source>الجنس</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>حفظ وربط بالملف العائلي</source>
        <translation>Save and link to the family record</translation>
    </message>
</context>
<context>
    <name>AddReadingSheet</name>
    <message>
        <source>تسجيل قراءة: %1</source>
        <translation>Record a reading: %1</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>الضغط الانقباضي (SYS)</source>
        <translation>Systolic pressure (SYS)</translation>
    </message>
    <message>
        <source>الضغط الانبساطي (DIA)</source>
        <translation>Diastolic pressure (DIA)</translation>
    </message>
    <message>
        <source>نسبة السكر (mg/dL)</source>
        <translation>Blood sugar (mg/dL)</translation>
    </message>
    <message>
        <source>توقيت الفحص</source>
        <translation>Time of measurement</translation>
    </message>
    <message>
        <source>توقيت الفحص: %1</source>
        <translation>Time of measurement: %1</translation>
    </message>
    <message>
        <source>الوزن (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>الطول (cm)</source>
        <translation>Height (cm)</translation>
    </message>
    <message>
        <source>نسبة الأكسجين (%)</source>
        <translation>Oxygen saturation (%)</translation>
    </message>
    <message>
        <source>درجة الحرارة (°C)</source>
        <translation>Temperature (°C)</translation>
    </message>
    <message>
        <source>ملاحظات إضافية</source>
        <translation>Additional notes</translation>
    </message>
    <message>
        <source>حفظ القراءة</source>
        <translation>Save reading</translation>
    </message>
</context>
<context>
    <name>AdherenceEntryCard</name>
    <message>
        <source>%1، %2، %3</source>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>AppBar</name>
    <message>
        <source>رجوع</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>AppDrawer</name>
    <message>
        <source>الخدمات الطبية الأساسية</source>
        <translation>Essential medical services</translation>
    </message>
    <message>
        <source>دليل الأطباء والعيادات</source>
        <translation>Doctors and clinics directory</translation>
    </message>
    <message>
        <source>حجز موعد جديد</source>
        <translation>Book a new appointment</translation>
    </message>
    <message>
        <source>ملفي الطبي الموحد</source>
        <translation>My unified medical file</translation>
    </message>
    <message>
        <source>متجر الأدوية والمستلزمات (Commerce)</source>
        <translation>Medicines and supplies store (Commerce)</translation>
    </message>
    <message>
        <source>متجر الأدوية والأجهزة المعتمدة</source>
        <translation>Certified medicines and devices store</translation>
    </message>
    <message>
        <source>مشترياتي وتتبع الشحنات</source>
        <translation>My purchases and shipment tracking</translation>
    </message>
    <message>
        <source>طلب دواء نادر (مناقصات RFQ)</source>
        <translation>Request a rare medicine (RFQ tenders)</translation>
    </message>
    <message>
        <source>الأدوات الصحية المتقدمة</source>
        <translation>Advanced health tools</translation>
    </message>
    <message>
        <source>جواز قيلورا الذكي (QR Pass)</source>
        <translation>Qelora smart pass (QR Pass)</translation>
    </message>
    <message>
        <source>الملف الصحي العائلي</source>
        <translation>Family health file</translation>
    </message>
    <message>
        <source>منبه ومتابعة الأدوية</source>
        <translation>Medication reminders and tracking</translation>
    </message>
    <message>
        <source>سجل العلامات الحيوية</source>
        <translation>Vital signs log</translation>
    </message>
    <message>
        <source>جدول التطعيمات</source>
        <translation>Vaccination schedule</translation>
    </message>
    <message>
        <source>الطوارئ والدعم</source>
        <translation>Emergency and support</translation>
    </message>
    <message>
        <source>بطاقة الطوارئ الهامة (ICE)</source>
        <translation>Important emergency card (ICE)</translation>
    </message>
    <message>
        <source>خط خدمة العملاء المباشر</source>
        <translation>Direct customer service line</translation>
    </message>
    <message>
        <source>القائمة الجانبية</source>
        <translation>Side menu</translation>
    </message>
    <message>
        <source>تسجيل الدخول / حساب جديد</source>
        <translation>Sign in / new account</translation>
    </message>
    <message>
        <source>حسابي: %1، %2</source>
        <translation>My account: %1, %2</translation>
    </message>
    <message>
        <source>إصدار v1.0.0</source>
        <translation>Version v1.0.0</translation>
    </message>
    <message>
        <source>خط خدمة العملاء: %1</source>
        <translation>Customer service line: %1</translation>
    </message>
    <message>
        <source>تعذر فتح تطبيق الاتصال. خط خدمة العملاء: %1</source>
        <translation>No calling application could be opened. Customer service line: %1</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>الرئيسية والدليل</source>
        <translation>Home and directory</translation>
    </message>
    <message>
        <source>الرئيسية</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>مواعيدي الطبية</source>
        <translation>My medical appointments</translation>
    </message>
    <message>
        <source>مواعيدي</source>
        <translation>Appointments</translation>
    </message>
    <message>
        <source>ملفي الطبي الموحد</source>
        <translation>My unified medical record</translation>
    </message>
    <message>
        <source>ملفي الطبي</source>
        <translation>My record</translation>
    </message>
    <message>
        <source>المتجر الطبي الموحد</source>
        <translation>Unified medical store</translation>
    </message>
    <message>
        <source>المتجر</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>حسابي والشخصية</source>
        <translation>My account and profile</translation>
    </message>
    <message>
        <source>حسابي</source>
        <translation>My account</translation>
    </message>
    <message>
        <source>اضغط Ctrl+M لفتح القائمة الجانبية</source>
        <translation>Press Ctrl+M to open the side menu</translation>
    </message>
</context>
<context>
    <name>AppointmentCard</name>
    <message>
        <source>د. </source>
        <translation>Dr. </translation>
    </message>
    <message>
        <source>سداد الرسوم / السند</source>
        <translation>Pay fees / receipt</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>العيادة الافتراضية</source>
        <translation>Virtual clinic</translation>
    </message>
    <message>
        <source>إلغاء الموعد</source>
        <translation>Cancel the appointment</translation>
    </message>
    <message>
        <source>موعد مع د. %1</source>
        <translation>Appointment with Dr. %1</translation>
    </message>
    <message>
        <source>الحالة: %1، التاريخ %2، الساعة %3</source>
        <translation>Status: %1, date %2, time %3</translation>
    </message>
    <message>
        <source>الحالة: %1</source>
        <translation>Status: %1</translation>
    </message>
</context>
<context>
    <name>AppointmentList</name>
    <message>
        <source>لا توجد مواعيد في هذا القسم حالياً.</source>
        <translation>There are no appointments in this section yet.</translation>
    </message>
</context>
<context>
    <name>AppointmentsContent</name>
    <message>
        <source>حدث خطأ في تحميل المواعيد: </source>
        <translation>Could not load the appointments: </translation>
    </message>
    <message>
        <source>إلغاء الموعد الطبي</source>
        <translation>Cancel appointment</translation>
    </message>
    <message>
        <source>هل أنت متأكد من رغبتك في إلغاء موعدك مع د. %1 بتاريخ %2؟</source>
        <translation>Are you sure you want to cancel your appointment with Dr. %1 on %2?</translation>
    </message>
    <message>
        <source>تراجع</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>نعم، إلغاء الموعد</source>
        <translation>Yes, cancel the appointment</translation>
    </message>
    <message>
        <source>تم إلغاء الموعد بنجاح</source>
        <translation>The appointment has been cancelled</translation>
    </message>
</context>
<context>
    <name>AssistantSheet</name>
    <message>
        <source>أنا أستمع إليك الآن...</source>
        <translation>I am listening to you now...</translation>
    </message>
    <message>
        <source>تحدث بالعامية أو الفصحى</source>
        <translation>Speak in colloquial or standard Arabic</translation>
    </message>
    <message>
        <source>مثال: &quot;أشتي دكتور عظام&quot;, &quot;موعد علاجي اليوم&quot;, &quot;نتائج فحص السكر&quot;</source>
        <translation>Example: &quot;أشتي دكتور عظام&quot;, &quot;موعد علاجي اليوم&quot;, &quot;نتائج فحص السكر&quot;</translation>
    </message>
    <message>
        <source>أشتي دكتور عظام</source>
        <translation>أشتي دكتور عظام</translation>
    </message>
    <message>
        <source>موعد دوائي اليوم</source>
        <translation>موعد دوائي اليوم</translation>
    </message>
    <message>
        <source>نتائج الفحوصات</source>
        <translation>نتائج الفحوصات</translation>
    </message>
    <message>
        <source>جواز قيلورا</source>
        <translation>جواز قيلورا</translation>
    </message>
    <message>
        <source>طوارئ وإسعاف</source>
        <translation>طوارئ وإسعاف</translation>
    </message>
    <message>
        <source>أو اكتب استفسارك هنا...</source>
        <translation>Or type your question here...</translation>
    </message>
    <message>
        <source>استفسارك للمساعد</source>
        <translation>Your question for the assistant</translation>
    </message>
    <message>
        <source>إرسال الاستفسار</source>
        <translation>Send the question</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>صورة %1</source>
        <translation>Picture of %1</translation>
    </message>
    <message>
        <source>الصورة الشخصية</source>
        <translation>Profile picture</translation>
    </message>
</context>
<context>
    <name>BookingConfirmationScreen</name>
    <message>
        <source>تم تأكيد موعدك بنجاح!</source>
        <translation>Your appointment is confirmed!</translation>
    </message>
    <message>
        <source>تم تسجيل حجزك في المنظومة الطبية الموحدة لشبكة </source>
        <translation>Your booking has been recorded in the unified medical system of </translation>
    </message>
    <message>
        <source>رقم الحجز: #</source>
        <translation>Booking number: #</translation>
    </message>
    <message>
        <source>الطبيب المعالج:</source>
        <translation>Doctor:</translation>
    </message>
    <message>
        <source>د. </source>
        <translation>Dr. </translation>
    </message>
    <message>
        <source>التاريخ المحدد:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>الوقت المحجوز:</source>
        <translation>Booked time:</translation>
    </message>
    <message>
        <source>رقم الدور في العيادة:</source>
        <translation>Clinic queue number:</translation>
    </message>
    <message>
        <source>سبب الزيارة:</source>
        <translation>Reason for visit:</translation>
    </message>
    <message>
        <source>يرجى التواجد في العيادة قبل الموعد بـ 15 دقيقة لإجراءات الدخول.</source>
        <translation>Please arrive at the clinic 15 minutes before your appointment to check in.</translation>
    </message>
    <message>
        <source>عرض مواعيدي الطبية</source>
        <translation>View my medical appointments</translation>
    </message>
    <message>
        <source>العودة إلى الصفحة الرئيسية</source>
        <translation>Back to the home page</translation>
    </message>
</context>
<context>
    <name>BookingDateTile</name>
    <message>
        <source>تاريخ الموعد: %1</source>
        <translation>Appointment date: %1</translation>
    </message>
</context>
<context>
    <name>BookingDoctorBox</name>
    <message>
        <source>اختر الاستشاري أو الطبيب المطلوب</source>
        <translation>Choose a consultant or doctor</translation>
    </message>
    <message>
        <source>د. </source>
        <translation>Dr. </translation>
    </message>
    <message>
        <source>تعذر تحميل قائمة الأطباء: </source>
        <translation>Could not load the list of doctors: </translation>
    </message>
</context>
<context>
    <name>BookingFreeTimes</name>
    <message>
        <source>يرجى اختيار الطبيب أولاً لعرض مواعيد الدوام</source>
        <translation>Please choose a doctor first to see their working hours</translation>
    </message>
    <message>
        <source>جارٍ التحميل</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>تعذر تحميل فترات المواعيد المتاحة</source>
        <translation>Could not load the available appointment times</translation>
    </message>
    <message>
        <source>لا توجد فترات شاغرة في هذا التاريخ. يرجى اختيار يوم آخر.</source>
        <translation>There are no free times on this date. Please choose another day.</translation>
    </message>
</context>
<context>
    <name>BookingPatientFields</name>
    <message>
        <source>سيتم استخدام رقم الهاتف كاسم مستخدم وكلمة مرور للدخول لحسابك الطبي ومتابعة الوصفات والنتائج.</source>
        <translation>Your phone number will be your username and password for signing in to your medical account to follow your prescriptions and results.</translation>
    </message>
    <message>
        <source>اسم المريض بالكامل *</source>
        <translation>Patient&apos;s full name *</translation>
    </message>
    <message>
        <source>رقم الهاتف (7xxxxxxxx) *</source>
        <translation>Phone number (7xxxxxxxx) *</translation>
    </message>
    <message>
        <source>مثال: 774234456</source>
        <translation>e.g. 774234456</translation>
    </message>
    <message>
        <source>💡 اسم المستخدِم وكلمة المرور للدخول للحساب هما رقم هاتفك (مثال: 774234456).</source>
        <translation>💡 Your username and password for signing in are both your phone number (e.g. 774234456).</translation>
    </message>
    <message>
        <source>الشكوى الرئيسية والأعراض (اختياري)</source>
        <translation>Main complaint and symptoms (optional)</translation>
    </message>
    <message>
        <source>اكتب وصفاً مختصراً للأعراض أو سبب الزيارة...</source>
        <translation>Briefly describe your symptoms or the reason for your visit...</translation>
    </message>
</context>
<context>
    <name>BookingScreen</name>
    <message>
        <source>حجز موعد عيادة فوري</source>
        <translation>Book a clinic appointment</translation>
    </message>
    <message>
        <source>1. الطبيب المعالج والعيادة *</source>
        <translation>1. Doctor and clinic *</translation>
    </message>
    <message>
        <source>2. تاريخ الموعد الطبي *</source>
        <translation>2. Appointment date *</translation>
    </message>
    <message>
        <source>3. الأوقات المتاحة للحجز *</source>
        <translation>3. Available times *</translation>
    </message>
    <message>
        <source>4. بيانات المريض والأعراض *</source>
        <translation>4. Patient details and symptoms *</translation>
    </message>
    <message>
        <source>تأكيد وحفظ الحجز الطبي</source>
        <translation>Confirm and save the booking</translation>
    </message>
</context>
<context>
    <name>BookingTimeChip</name>
    <message>
        <source>الساعة %1</source>
        <translation>At %1</translation>
    </message>
</context>
<context>
    <name>BrandLogo</name>
    <message>
        <source>شعار %1</source>
        <translation>%1 logo</translation>
    </message>
    <message>
        <source>الشعار</source>
        <translation>Logo</translation>
    </message>
</context>
<context>
    <name>CatalogueHeader</name>
    <message>
        <source>ابحث عن أدوية، مستلزمات عظام، أجهزة...</source>
        <translation>Search for medicines, orthopaedic supplies, devices...</translation>
    </message>
    <message>
        <source>البحث في المتجر الطبي</source>
        <translation>Search the medical store</translation>
    </message>
    <message>
        <source>مسح البحث</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>متوفر بالمخزون فقط</source>
        <translation>In stock only</translation>
    </message>
    <message>
        <source>مناقصات الأدوية النادرة</source>
        <translation>Rare medicine tenders</translation>
    </message>
</context>
<context>
    <name>CategoryStrip</name>
    <message>
        <source>جميع الأقسام</source>
        <translation>All categories</translation>
    </message>
</context>
<context>
    <name>CheckoutContent</name>
    <message>
        <source>تأكيد الشراء وحجز المخزون</source>
        <translation>Confirm purchase and reserve stock</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>المتجر البائع: %1</source>
        <translation>Seller store: %1</translation>
    </message>
    <message>
        <source>الكمية المطلوبة:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>إنقاص الكمية</source>
        <translation>Decrease quantity</translation>
    </message>
    <message>
        <source>الكمية %1</source>
        <translation>Quantity %1</translation>
    </message>
    <message>
        <source>زيادة الكمية</source>
        <translation>Increase quantity</translation>
    </message>
    <message>
        <source>الإجمالي المستحق:</source>
        <translation>Total due:</translation>
    </message>
    <message>
        <source>عنوان الاستلام / التوصيل *</source>
        <translation>Pickup / delivery address *</translation>
    </message>
    <message>
        <source>رقم هاتف المستلم *</source>
        <translation>Recipient&apos;s phone number *</translation>
    </message>
    <message>
        <source>ملاحظات للبائع أو المندوب (اختياري)</source>
        <translation>Notes for the seller or courier (optional)</translation>
    </message>
    <message>
        <source>حجز المخزون وتوليد الفاتورة</source>
        <translation>Reserve stock and create invoice</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>اختر تاريخ الموعد</source>
        <translation>Choose the appointment date</translation>
    </message>
    <message>
        <source>الشهر السابق</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>الشهر التالي</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>موافق</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DatePickerMonthGrid</name>
    <message>
        <source>محدد</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>اليوم</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>غير متاح</source>
        <translation>Unavailable</translation>
    </message>
</context>
<context>
    <name>DependantFileScreen</name>
    <message>
        <source>فرد العائلة</source>
        <translation>Family member</translation>
    </message>
    <message>
        <source>ملف: %1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>الوصفات الطبية</source>
        <translation>Prescriptions</translation>
    </message>
    <message>
        <source>الفحوصات المخبرية</source>
        <translation>Lab tests</translation>
    </message>
    <message>
        <source>الأشعة والتصوير</source>
        <translation>Radiology and imaging</translation>
    </message>
</context>
<context>
    <name>DirectoryHeader</name>
    <message>
        <source>دليل الأطباء والاستشاريين</source>
        <translation>Doctors and consultants directory</translation>
    </message>
    <message>
        <source>معتمدون رسمياً</source>
        <translation>Officially accredited</translation>
    </message>
    <message>
        <source>ابحث بالاسم، التخصص الدقيق، أو العيادة...</source>
        <translation>Search by name, specialty or clinic...</translation>
    </message>
    <message>
        <source>البحث عن طبيب</source>
        <translation>Search for a doctor</translation>
    </message>
    <message>
        <source>مسح البحث</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>تخصص: %1</source>
        <translation>Specialty: %1</translation>
    </message>
    <message>
        <source>البحث الصوتي الذكي بالعامية</source>
        <translation>Smart voice search in colloquial Arabic</translation>
    </message>
</context>
<context>
    <name>DirectoryStates</name>
    <message>
        <source>جاري جلب قائمة الأطباء...</source>
        <translation>Loading the list of doctors...</translation>
    </message>
    <message>
        <source>تعذر تحميل الدليل: </source>
        <translation>Could not load the directory: </translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>لم نجد أطباء يطابقون خيارات البحث.</source>
        <translation>No doctors match your search.</translation>
    </message>
    <message>
        <source>يرجى تجربة البحث باسم آخر أو اختيار تخصص مختلف.</source>
        <translation>Try another name or choose a different specialty.</translation>
    </message>
</context>
<context>
    <name>DoctorCard</name>
    <message>
        <source>التقييم %1</source>
        <translation>Rating %1</translation>
    </message>
    <message>
        <source>خبرة +%1 سنوات</source>
        <translation>%1+ years of experience</translation>
    </message>
    <message>
        <source>رسوم الكشف %1 ريال</source>
        <translation>Consultation fee %1 rials</translation>
    </message>
</context>
<context>
    <name>DoctorCardBody</name>
    <message>
        <source>موثق</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>خبرة +%1 سنوات</source>
        <translation>%1+ years of experience</translation>
    </message>
    <message>
        <source>الملف الطبي</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>DoctorDirectorySection</name>
    <message>
        <source>جارٍ التحميل</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>DoctorPicture</name>
    <message>
        <source>صورة الطبيب، متاح</source>
        <translation>Doctor&apos;s picture, available</translation>
    </message>
</context>
<context>
    <name>DoctorProfileScreen</name>
    <message>
        <source>د. </source>
        <translation>Dr. </translation>
    </message>
    <message>
        <source>الملف الطبي</source>
        <translation>Doctor profile</translation>
    </message>
    <message>
        <source>جاري التحميل...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>اتصال بالعيادة</source>
        <translation>Call the clinic</translation>
    </message>
    <message>
        <source>جاري جلب الملف الطبي...</source>
        <translation>Loading the profile...</translation>
    </message>
    <message>
        <source>تعذر تحميل بيانات الطبيب: </source>
        <translation>Could not load the doctor&apos;s details: </translation>
    </message>
</context>
<context>
    <name>EmergencyCardBody</name>
    <message>
        <source>المريض</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>بطاقة الطوارئ الطبية الرسمية: %1، فصيلة الدم %2</source>
        <translation>Official medical emergency card: %1, blood type %2</translation>
    </message>
    <message>
        <source>بطاقة الطوارئ الطبية الرسمية</source>
        <translation>Official medical emergency card</translation>
    </message>
    <message>
        <source>فصيلة الدم</source>
        <translation>Blood type</translation>
    </message>
    <message>
        <source>متبرع بالأعضاء مسجل (Organ Donor)</source>
        <translation>Registered organ donor</translation>
    </message>
    <message>
        <source>جهة اتصال الطوارئ: %1 (%2)</source>
        <translation>Emergency contact: %1 (%2)</translation>
    </message>
    <message>
        <source>اتصال فوري</source>
        <translation>Call now</translation>
    </message>
    <message>
        <source>اتصال فوري بـ %1</source>
        <translation>Call %1 now</translation>
    </message>
    <message>
        <source>الحساسية الشديدة (Allergies)</source>
        <translation>Severe allergies</translation>
    </message>
    <message>
        <source>لا توجد حساسية مسجلة</source>
        <translation>No allergies on record</translation>
    </message>
    <message>
        <source>الأمراض المزمنة (Chronic Conditions)</source>
        <translation>Chronic conditions</translation>
    </message>
    <message>
        <source>سليم من الأمراض المزمنة</source>
        <translation>No chronic conditions</translation>
    </message>
    <message>
        <source>أدوية إنقاذ الحياة اليومية</source>
        <translation>Daily life-saving medicines</translation>
    </message>
    <message>
        <source>لا توجد أدوية يومية حرجة</source>
        <translation>No critical daily medicines</translation>
    </message>
    <message>
        <source>ملاحظات للمسعفين وأطباء الطوارئ</source>
        <translation>Notes for paramedics and emergency doctors</translation>
    </message>
    <message>
        <source>لا توجد ملاحظات إضافية</source>
        <translation>No additional notes</translation>
    </message>
    <message>
        <source>الاتصال بالإسعاف الوطني (195)</source>
        <translation>Call the national ambulance (195)</translation>
    </message>
</context>
<context>
    <name>EmergencyCardContent</name>
    <message>
        <source>جاري التحميل</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>لم تُنشأ بطاقة الطوارئ بعد. أضف بياناتك ليطّلع عليها المسعفون عند الحاجة.</source>
        <translation>You haven&apos;t created your emergency card yet. Add your details so paramedics can see them when needed.</translation>
    </message>
    <message>
        <source>إنشاء بطاقة الطوارئ</source>
        <translation>Create your emergency card</translation>
    </message>
    <message>
        <source>حدث خطأ: %1</source>
        <translation>An error occurred: %1</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>EmergencyCardScreen</name>
    <message>
        <source>بطاقة الطوارئ (ICE)</source>
        <translation>Emergency card (ICE)</translation>
    </message>
    <message>
        <source>تعديل البيانات</source>
        <translation>Edit details</translation>
    </message>
    <message>
        <source>يرجى تسجيل الدخول لعرض بطاقة الطوارئ</source>
        <translation>Please sign in to view your emergency card</translation>
    </message>
</context>
<context>
    <name>EmergencyEditSheet</name>
    <message>
        <source>تم حفظ بطاقة الطوارئ بنجاح</source>
        <translation>Emergency card saved</translation>
    </message>
    <message>
        <source>تعديل بطاقة الطوارئ (ICE)</source>
        <translation>Edit emergency card (ICE)</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>فصيلة الدم</source>
        <translation>Blood type</translation>
    </message>
    <message>
        <source>فصيلة الدم: %1</source>
        <translation>Blood type: %1</translation>
    </message>
    <message>
        <source>الحساسية الشديدة (أدوية/أطعمة)</source>
        <translation>Severe allergies (medicines/foods)</translation>
    </message>
    <message>
        <source>الأمراض المزمنة</source>
        <translation>Chronic conditions</translation>
    </message>
    <message>
        <source>أدوية يومية حرجة (إنسولين، مميعات)</source>
        <translation>Critical daily medicines (insulin, blood thinners)</translation>
    </message>
    <message>
        <source>اسم جهة اتصال الطوارئ</source>
        <translation>Emergency contact name</translation>
    </message>
    <message>
        <source>هاتف اتصال الطوارئ</source>
        <translation>Emergency contact phone</translation>
    </message>
    <message>
        <source>صلة القرابة (أب، أم، زوج، أخ)</source>
        <translation>Relationship (father, mother, spouse, brother)</translation>
    </message>
    <message>
        <source>إرشادات للمسعفين / أطباء الطوارئ</source>
        <translation>Instructions for paramedics / emergency doctors</translation>
    </message>
    <message>
        <source>متبرع بالأعضاء (Organ Donor)</source>
        <translation>Organ donor</translation>
    </message>
    <message>
        <source>حفظ التحديثات</source>
        <translation>Save changes</translation>
    </message>
</context>
<context>
    <name>FamilyVaultScreen</name>
    <message>
        <source>الملف الصحي العائلي</source>
        <translation>Family health record</translation>
    </message>
    <message>
        <source>إضافة فرد جديد</source>
        <translation>Add a new member</translation>
    </message>
    <message>
        <source>أفراد العائلة والمكفولين</source>
        <translation>Family members and dependants</translation>
    </message>
    <message>
        <source>حدث خطأ: </source>
        <translation>An error occurred: </translation>
    </message>
    <message>
        <source>لم تقم بإضافة أي تابعين أو أفراد عائلة بعد.</source>
        <translation>You haven&apos;t added any dependants or family members yet.</translation>
    </message>
    <message>
        <source>إضافة طفل أو فرد عائلة الآن</source>
        <translation>Add a child or family member now</translation>
    </message>
</context>
<context>
    <name>FeePaymentScreen</name>
    <message>
        <source>سداد رسوم الكشف الطبي</source>
        <translation>Pay the consultation fee</translation>
    </message>
    <message>
        <source>الطبيب المعالج</source>
        <translation>The attending doctor</translation>
    </message>
    <message>
        <source>تم إرسال إشعار السداد بنجاح إلى المستشفى للمراجعة والاعتماد</source>
        <translation>The payment notice was sent to the hospital for review and approval</translation>
    </message>
    <message>
        <source>اختيار صورة سند الإيداع</source>
        <translation>Choose the deposit receipt picture</translation>
    </message>
    <message>
        <source>تم نسخ رقم الحساب (%1) للحافظة بنجاح</source>
        <translation>Account number (%1) copied to the clipboard</translation>
    </message>
    <message>
        <source>رسوم كشف واستشارة العيادة</source>
        <translation>Clinic consultation fee</translation>
    </message>
    <message>
        <source>د. %1</source>
        <translation>Dr. %1</translation>
    </message>
    <message>
        <source>1. اختر حساب المستشفى أو المحفظة للتحويل *</source>
        <translation>1. Choose the hospital account or wallet for the transfer *</translation>
    </message>
    <message>
        <source>لا توجد حسابات دفع مفعلة للمستشفى حالياً.</source>
        <translation>The hospital has no active payment accounts at the moment.</translation>
    </message>
    <message>
        <source>2. بيانات سند التحويل البنكي أو المحفظة *</source>
        <translation>2. Bank or wallet transfer receipt details *</translation>
    </message>
    <message>
        <source>رقم الإشعار أو رقم الحوالة (Ref Number) *</source>
        <translation>Notice or transfer number (Ref Number) *</translation>
    </message>
    <message>
        <source>السند المرفق: %1، اختيار ملف آخر</source>
        <translation>Attached receipt: %1, choose another file</translation>
    </message>
</context>
<context>
    <name>GoogleSignInButton</name>
    <message>
        <source>الدخول السريع بواسطة Google</source>
        <translation>Quick sign-in with Google</translation>
    </message>
</context>
<context>
    <name>GradientButton</name>
    <message>
        <source>جارٍ التنفيذ</source>
        <translation>In progress</translation>
    </message>
</context>
<context>
    <name>GreenButton</name>
    <message>
        <source>جارٍ التنفيذ</source>
        <translation>In progress</translation>
    </message>
</context>
<context>
    <name>GreetingCard</name>
    <message>
        <source>جوازي</source>
        <translation>My pass</translation>
    </message>
    <message>
        <source>جوازي الصحي (رمز QR)</source>
        <translation>My health pass (QR code)</translation>
    </message>
</context>
<context>
    <name>GuardianCard</name>
    <message>
        <source>رب الأسرة</source>
        <translation>Head of the family</translation>
    </message>
    <message>
        <source>الحساب الرئيسي (ولي الأمر) • %1</source>
        <translation>Main account (guardian) • %1</translation>
    </message>
    <message>
        <source>الرئيسي</source>
        <translation>Main</translation>
    </message>
</context>
<context>
    <name>GuideTab</name>
    <message>
        <source>ابحث في هذا الدليل...</source>
        <translation>Search catalog...</translation>
    </message>
    <message>
        <source>حدث خطأ: </source>
        <translation>An error occurred: </translation>
    </message>
    <message>
        <source>لا توجد نتائج مطابقة.</source>
        <translation>No items matched your search.</translation>
    </message>
</context>
<context>
    <name>HealthPassSheet</name>
    <message>
        <source>يرجى تسجيل الدخول لعرض جواز قيلورا الذكي</source>
        <translation>Please sign in to view your Qelora smart pass</translation>
    </message>
    <message>
        <source>جواز %1 الذكي</source>
        <translation>%1 smart pass</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>كود المريض: %1</source>
        <translation>Patient code: %1</translation>
    </message>
    <message>
        <source>فصيلة الدم: %1</source>
        <translation>Blood type: %1</translation>
    </message>
    <message>
        <source>رمز QR لجواز المريض</source>
        <translation>QR code of the patient&apos;s pass</translation>
    </message>
    <message>
        <source>امسح الرمز لتأكيد الحضور السريع أو صرف الدواء فوراً بالصيدلية</source>
        <translation>Scan the code for a quick check-in or to have your medicine dispensed right away at the pharmacy</translation>
    </message>
    <message>
        <source>الحساسية المسجلة</source>
        <translation>Recorded allergies</translation>
    </message>
    <message>
        <source>%1 أدوية</source>
        <translation>%1 medicines</translation>
    </message>
    <message>
        <source>لا توجد</source>
        <translation>None</translation>
    </message>
    <message>
        <source>الأمراض المزمنة</source>
        <translation>Chronic conditions</translation>
    </message>
    <message>
        <source>%1 حالات</source>
        <translation>%1 conditions</translation>
    </message>
    <message>
        <source>سليم</source>
        <translation>None</translation>
    </message>
    <message>
        <source>الوصفات النشطة</source>
        <translation>Active prescriptions</translation>
    </message>
    <message>
        <source>نسخ كود المريض</source>
        <translation>Copy the patient code</translation>
    </message>
    <message>
        <source>تم نسخ الرمز التعريفي</source>
        <translation>Patient code copied</translation>
    </message>
    <message>
        <source>طوارئ (195)</source>
        <translation>Emergency (195)</translation>
    </message>
    <message>
        <source>الاتصال بالطوارئ (195)</source>
        <translation>Call emergency services (195)</translation>
    </message>
</context>
<context>
    <name>HomeAppBar</name>
    <message>
        <source>بطاقة الطوارئ الطبية</source>
        <translation>Medical emergency card</translation>
    </message>
    <message>
        <source>حسابي</source>
        <translation>My account</translation>
    </message>
    <message>
        <source>دخول</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>حسابي: %1</source>
        <translation>My account: %1</translation>
    </message>
    <message>
        <source>جواز قيلورا الذكي (QR Pass)</source>
        <translation>Qelora smart pass (QR)</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>الخدمات الطبية المباشرة</source>
        <translation>Direct medical services</translation>
    </message>
    <message>
        <source>الأدلة الطبية</source>
        <translation>Medical guides</translation>
    </message>
</context>
<context>
    <name>LabResultCard</name>
    <message>
        <source>النتيجة المسجلة: %1</source>
        <translation>Recorded result: %1</translation>
    </message>
    <message>
        <source>💡 إرشاد المريض: %1</source>
        <translation>💡 Patient advice: %1</translation>
    </message>
    <message>
        <source>النتيجة: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>عرض تقرير %1 PDF</source>
        <translation>View %1 PDF report</translation>
    </message>
</context>
<context>
    <name>LabResultsTab</name>
    <message>
        <source>لا توجد نتائج فحوصات مخبرية مسجلة.</source>
        <translation>No lab results on record.</translation>
    </message>
    <message>
        <source>لا توجد نتائج فحوصات مخبرية.</source>
        <translation>No lab results.</translation>
    </message>
</context>
<context>
    <name>ListingCard</name>
    <message>
        <source>خصم كميات</source>
        <translation>Bulk discount</translation>
    </message>
    <message>
        <source>أقل كمية (MOQ): %1</source>
        <translation>Minimum order (MOQ): %1</translation>
    </message>
</context>
<context>
    <name>ListingCardBody</name>
    <message>
        <source>خصم كميات</source>
        <translation>Bulk discount</translation>
    </message>
    <message>
        <source>أقل كمية (MOQ): %1</source>
        <translation>Minimum order (MOQ): %1</translation>
    </message>
</context>
<context>
    <name>ListingDetailScreen</name>
    <message>
        <source>جارٍ التحميل</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>حدث خطأ: %1</source>
        <translation>An error occurred: %1</translation>
    </message>
    <message>
        <source>المتجر المورد: %1</source>
        <translation>Supplier store: %1</translation>
    </message>
    <message>
        <source>للقطعة / العلبة</source>
        <translation>per piece / box</translation>
    </message>
    <message>
        <source>شرائح خصم الكميات بالجملة (Wholesale Tiers)</source>
        <translation>Wholesale quantity discount tiers</translation>
    </message>
    <message>
        <source>من %1 %2 قطعة:</source>
        <translation>%1 %2 pieces:</translation>
    </message>
    <message>
        <source>إلى </source>
        <translation>to </translation>
    </message>
    <message>
        <source>فما فوق</source>
        <translation>or more</translation>
    </message>
    <message>
        <source>المواصفات والتفاصيل الطبية</source>
        <translation>Product details and medical information</translation>
    </message>
    <message>
        <source>طريقة التعبئة: %1</source>
        <translation>Packaging: %1</translation>
    </message>
    <message>
        <source>شراء فوري وحجز بالمستودع</source>
        <translation>Buy now and reserve at the warehouse</translation>
    </message>
</context>
<context>
    <name>LiveQueueCard</name>
    <message>
        <source>%1 مرضى</source>
        <translation>%1 patients</translation>
    </message>
    <message>
        <source>%1 دقيقة</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>العيادة</source>
        <translation>Clinic</translation>
    </message>
    <message>
        <source>دورك الحالي</source>
        <translation>Your number</translation>
    </message>
    <message>
        <source>يُعاين الآن</source>
        <translation>Now serving</translation>
    </message>
    <message>
        <source>أمامك بالانتظار</source>
        <translation>Ahead of you</translation>
    </message>
    <message>
        <source>الوقت التقريبي</source>
        <translation>Estimated wait</translation>
    </message>
    <message>
        <source>طابور العيادة اليوم</source>
        <translation>Today&apos;s clinic queue</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>تعذر التحميل</source>
        <translation>Could not load</translation>
    </message>
    <message>
        <source>جارٍ التحميل</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>تسجيل الدخول</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>مرحباً بك مجدداً في منظومة </source>
        <translation>Welcome back to </translation>
    </message>
    <message>
        <source>رقم الهاتف (+967)</source>
        <translation>Phone number (+967)</translation>
    </message>
    <message>
        <source>77xxxxxxx أو‎ 73xxxxxxx</source>
        <translation>77xxxxxxx or 73xxxxxxx</translation>
    </message>
    <message>
        <source>كلمة المرور</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>دخول إلى حسابي</source>
        <translation>Sign in to my account</translation>
    </message>
    <message>
        <source>ليس لديك حساب بعد؟</source>
        <translation>Don&apos;t have an account yet?</translation>
    </message>
    <message>
        <source>إنشاء حساب مريض جديد</source>
        <translation>Create a new patient account</translation>
    </message>
    <message>
        <source>إظهار كلمة المرور</source>
        <translation>Show the password</translation>
    </message>
    <message>
        <source>إخفاء كلمة المرور</source>
        <translation>Hide the password</translation>
    </message>
</context>
<context>
    <name>MarketplaceScreen</name>
    <message>
        <source>متجر %1 الطبي</source>
        <translation>%1 Medical Store</translation>
    </message>
    <message>
        <source>طلباتي ومشترياتي</source>
        <translation>My orders and purchases</translation>
    </message>
    <message>
        <source>طلب دواء نادر (مناقصة RFQ)</source>
        <translation>Request a rare medicine (RFQ tender)</translation>
    </message>
    <message>
        <source>جارٍ التحميل</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>حدث خطأ في تحميل المتجر: %1</source>
        <translation>Could not load the store: %1</translation>
    </message>
    <message>
        <source>لا توجد أصناف تطابق بحثك حالياً.</source>
        <translation>No items match your search right now.</translation>
    </message>
    <message>
        <source>طلب توفير هذا الصنف عبر مناقصة RFQ</source>
        <translation>Request this item through an RFQ tender</translation>
    </message>
</context>
<context>
    <name>MedicalFileContent</name>
    <message>
        <source>حدث خطأ: </source>
        <translation>An error occurred: </translation>
    </message>
</context>
<context>
    <name>MedicalFileScreen</name>
    <message>
        <source>ملفي الطبي الموحد</source>
        <translation>My unified medical record</translation>
    </message>
    <message>
        <source>الملف الطبي - %1</source>
        <translation>Medical record - %1</translation>
    </message>
    <message>
        <source>إضافة تقرير طبي خارجي</source>
        <translation>Add an external medical report</translation>
    </message>
    <message>
        <source>الفحوصات والمفسر الذكي</source>
        <translation>Tests and smart interpreter</translation>
    </message>
    <message>
        <source>الوصفات وصرف الأدوية</source>
        <translation>Prescriptions and dispensing</translation>
    </message>
    <message>
        <source>الأشعة والتصوير</source>
        <translation>Radiology and imaging</translation>
    </message>
    <message>
        <source>سجل الدخول لعرض ملفك الطبي الموحد</source>
        <translation>Sign in to view your unified medical record</translation>
    </message>
</context>
<context>
    <name>MedicalGuidesScreen</name>
    <message>
        <source>الأدلة الطبية العامة</source>
        <translation>Public Medical Guides</translation>
    </message>
    <message>
        <source>دليل الأدوية</source>
        <translation>دليل الأدوية</translation>
    </message>
    <message>
        <source>دليل الأمراض (ICD-10)</source>
        <translation>دليل الأمراض (ICD-10)</translation>
    </message>
    <message>
        <source>الإجراءات الطبية</source>
        <translation>الإجراءات الطبية</translation>
    </message>
    <message>
        <source>البحث في دليل الأدوية</source>
        <translation>Search the medication guide</translation>
    </message>
    <message>
        <source>البحث في دليل الأمراض</source>
        <translation>Search the disease guide</translation>
    </message>
    <message>
        <source>البحث في الإجراءات الطبية</source>
        <translation>Search the medical procedures</translation>
    </message>
</context>
<context>
    <name>MemberCard</name>
    <message>
        <source>أنثى</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>ذكر</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>الملف الطبي</source>
        <translation>Medical record</translation>
    </message>
    <message>
        <source>الملف الطبي: %1</source>
        <translation>Medical record: %1</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>القائمة (Ctrl+M)</source>
        <translation>Menu (Ctrl+M)</translation>
    </message>
    <message>
        <source>فتح القائمة الجانبية</source>
        <translation>Open the side menu</translation>
    </message>
</context>
<context>
    <name>MyAppointmentsScreen</name>
    <message>
        <source>مواعيدي - </source>
        <translation>My appointments - </translation>
    </message>
    <message>
        <source>مواعيدي الطبية</source>
        <translation>My medical appointments</translation>
    </message>
    <message>
        <source>القادمة</source>
        <translation>Upcoming</translation>
    </message>
    <message>
        <source>المكتملة</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>الملغاة</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>سجل الدخول لعرض وإدارة مواعيدك الطبية</source>
        <translation>Sign in to view and manage your medical appointments</translation>
    </message>
</context>
<context>
    <name>NotFoundPage</name>
    <message>
        <source>Page Not Found</source>
        <translation>Page Not Found</translation>
    </message>
    <message>
        <source>الرئيسية</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>OrderCard</name>
    <message>
        <source>طلب #%1</source>
        <translation>Order #%1</translation>
    </message>
    <message>
        <source>الحالة: %1، %2، الإجمالي %3</source>
        <translation>Status: %1, %2, total %3</translation>
    </message>
    <message>
        <source>إجمالي الطلب:</source>
        <translation>Order total:</translation>
    </message>
    <message>
        <source>%1 أصناف طبية</source>
        <translation>%1 medical items</translation>
    </message>
    <message>
        <source>حجز المخزون: %1</source>
        <translation>Stock reservation: %1</translation>
    </message>
    <message>
        <source>المندوب: %1</source>
        <translation>Courier: %1</translation>
    </message>
    <message>
        <source>اتصال بالمندوب</source>
        <translation>Call the courier</translation>
    </message>
    <message>
        <source>تفاصيل الطلب</source>
        <translation>Order details</translation>
    </message>
    <message>
        <source>رفع السند</source>
        <translation>Upload receipt</translation>
    </message>
    <message>
        <source>إلغاء الطلب</source>
        <translation>Cancel order</translation>
    </message>
    <message>
        <source>تنسيق عبر واتساب</source>
        <translation>Arrange via WhatsApp</translation>
    </message>
</context>
<context>
    <name>OrderDetailScreen</name>
    <message>
        <source>طلب #%1</source>
        <translation>Order #%1</translation>
    </message>
    <message>
        <source>جارٍ التحميل</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>حدث خطأ: %1</source>
        <translation>An error occurred: %1</translation>
    </message>
    <message>
        <source>الحالة: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>المخزون محجوز لك حتى: %1</source>
        <translation>Stock reserved for you until: %1</translation>
    </message>
    <message>
        <source>الأصناف المطلوبة (%1)</source>
        <translation>Ordered items (%1)</translation>
    </message>
    <message>
        <source>الكمية: %1 × %2 %3</source>
        <translation>Quantity: %1 × %2 %3</translation>
    </message>
    <message>
        <source>الإجمالي الكلي:</source>
        <translation>Grand total:</translation>
    </message>
    <message>
        <source>مندوب الشحن: %1</source>
        <translation>Delivery courier: %1</translation>
    </message>
    <message>
        <source>رقم بوليصة الشحن: %1</source>
        <translation>Shipping waybill number: %1</translation>
    </message>
    <message>
        <source>اتصال بالمندوب</source>
        <translation>Call the courier</translation>
    </message>
    <message>
        <source>اختيار صورة السند أو الإشعار</source>
        <translation>Choose the receipt or notice picture</translation>
    </message>
</context>
<context>
    <name>OrdersScreen</name>
    <message>
        <source>مشترياتي وطلباتي الطبية</source>
        <translation>My medical orders and purchases</translation>
    </message>
    <message>
        <source>زيارة المتجر الطبي</source>
        <translation>Visit the medical store</translation>
    </message>
    <message>
        <source>سجل الدخول لعرض وتتبع طلباتك الطبية وسندات السداد</source>
        <translation>Sign in to view and track your medical orders and payment receipts</translation>
    </message>
    <message>
        <source>تسجيل الدخول الآن</source>
        <translation>Sign in now</translation>
    </message>
    <message>
        <source>ابحث برقم الطلب (#ORD-..) أو اسم المتجر...</source>
        <translation>Search by order number (#ORD-..) or store name...</translation>
    </message>
    <message>
        <source>البحث في الطلبات</source>
        <translation>Search orders</translation>
    </message>
    <message>
        <source>مسح البحث</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>إلغاء الطلب الطبي</source>
        <translation>Cancel medical order</translation>
    </message>
    <message>
        <source>هل أنت متأكد من رغبتك في إلغاء الطلب #%1 وفك حجز المخزون بالمستودع؟</source>
        <translation>Are you sure you want to cancel order #%1 and release the reserved warehouse stock?</translation>
    </message>
    <message>
        <source>تراجع</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>نعم، تأكيد الإلغاء</source>
        <translation>Yes, cancel the order</translation>
    </message>
    <message>
        <source>تم إلغاء الطلب وفك حجز المخزون</source>
        <translation>The order has been cancelled and the stock released</translation>
    </message>
</context>
<context>
    <name>OrdersTab</name>
    <message>
        <source>جارٍ التحميل</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>تعذر تحميل الطلبات: %1</source>
        <translation>Could not load the orders: %1</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>لا توجد طلبات في هذا القسم حالياً.</source>
        <translation>There are no orders in this section yet.</translation>
    </message>
    <message>
        <source>يمكنك تصفح المتجر الطبي وحجز الأدوية والمستلزمات فوراً.</source>
        <translation>You can browse the medical store and reserve medicines and supplies right away.</translation>
    </message>
    <message>
        <source>تصفح المتجر الطبي الآن</source>
        <translation>Browse the medical store now</translation>
    </message>
    <message>
        <source>جارٍ التحديث</source>
        <translation>Refreshing</translation>
    </message>
</context>
<context>
    <name>PageScrollBar</name>
    <message>
        <source>شريط التمرير</source>
        <translation>Scroll bar</translation>
    </message>
</context>
<context>
    <name>PaymentMethodCard</name>
    <message>
        <source>محدد</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>غير محدد</source>
        <translation>Not selected</translation>
    </message>
    <message>
        <source>نسخ رقم الحساب</source>
        <translation>Copy the account number</translation>
    </message>
    <message>
        <source>رقم الحساب / المحفظة:</source>
        <translation>Account / wallet number:</translation>
    </message>
    <message>
        <source>اسم المستفيد:</source>
        <translation>Beneficiary:</translation>
    </message>
</context>
<context>
    <name>PaymentProofSheet</name>
    <message>
        <source>تم رفع السند بنجاح وبانتظار تدقيق الكاشير</source>
        <translation>The receipt was uploaded and awaits the cashier&apos;s check</translation>
    </message>
    <message>
        <source>رفع سند السداد والحوالة</source>
        <translation>Upload the payment and transfer receipt</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>الحساب الذي قمت بالتحويل إليه *</source>
        <translation>The account you transferred to *</translation>
    </message>
    <message>
        <source>الحساب الذي قمت بالتحويل إليه: %1</source>
        <translation>The account you transferred to: %1</translation>
    </message>
    <message>
        <source>رقم الحوالة أو رقم الإشعار البنكي *</source>
        <translation>Transfer or bank notice number *</translation>
    </message>
    <message>
        <source>اسم المودع الكامل كما في السند *</source>
        <translation>Depositor&apos;s full name as on the receipt *</translation>
    </message>
    <message>
        <source>رقم هاتف المودع *</source>
        <translation>Depositor&apos;s phone *</translation>
    </message>
    <message>
        <source>السند المرفق: %1، اختيار ملف آخر</source>
        <translation>Attached receipt: %1, choose another file</translation>
    </message>
    <message>
        <source>تأكيد وإرسال السند للتدقيق</source>
        <translation>Confirm and send the receipt for review</translation>
    </message>
</context>
<context>
    <name>PaymentSection</name>
    <message>
        <source>حسابات البائع المعتمدة للسداد:</source>
        <translation>The seller&apos;s approved accounts for payment:</translation>
    </message>
    <message>
        <source>جارٍ تحميل الحسابات</source>
        <translation>Loading the accounts</translation>
    </message>
    <message>
        <source>يرجى التواصل مع البائع لتزويدكم بالحسابات.</source>
        <translation>Please contact the seller for the accounts.</translation>
    </message>
    <message>
        <source>نسخ رقم الحساب %1</source>
        <translation>Copy account number %1</translation>
    </message>
    <message>
        <source>تم نسخ رقم الحساب</source>
        <translation>Account number copied</translation>
    </message>
    <message>
        <source>إرفاق سند التحويل / الحوالة الآن</source>
        <translation>Attach the transfer receipt now</translation>
    </message>
</context>
<context>
    <name>PdfTextButton</name>
    <message>
        <source>عرض التقرير PDF</source>
        <translation>View PDF report</translation>
    </message>
</context>
<context>
    <name>PillReminderContent</name>
    <message>
        <source>تم تسجيل تناول %1 بنجاح</source>
        <translation>%1 marked as taken</translation>
    </message>
    <message>
        <source>جارٍ التحميل</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>التزامك الدوائي اليومي</source>
        <translation>Your daily medication adherence</translation>
    </message>
    <message>
        <source>تسجيل مواعيد الجرعات بانتظام يضمن فعالية خطتك العلاجية وسرعة الشفاء.</source>
        <translation>Logging your doses on time keeps your treatment plan effective and helps you recover faster.</translation>
    </message>
    <message>
        <source>الأدوية والوصفات الطبية النشطة اليوم</source>
        <translation>Today&apos;s active medicines and prescriptions</translation>
    </message>
    <message>
        <source>تعذر تحميل الوصفات: %1</source>
        <translation>Could not load the prescriptions: %1</translation>
    </message>
    <message>
        <source>لا توجد أدوية أو وصفات نشطة مسجلة في ملفك الطبي.</source>
        <translation>There are no active medicines or prescriptions in your medical record.</translation>
    </message>
    <message>
        <source>سجل الالتزام خلال الأيام السابقة</source>
        <translation>Adherence log for the past days</translation>
    </message>
    <message>
        <source>تعذر تحميل السجل: %1</source>
        <translation>Could not load the log: %1</translation>
    </message>
    <message>
        <source>لا يوجد سجل جرعات سابقة بعد.</source>
        <translation>No past doses logged yet.</translation>
    </message>
</context>
<context>
    <name>PillReminderScreen</name>
    <message>
        <source>منبه ومتابعة الأدوية</source>
        <translation>Medication reminder and tracking</translation>
    </message>
    <message>
        <source>صرف الأدوية من الصيدلية</source>
        <translation>Get your medicines from the pharmacy</translation>
    </message>
    <message>
        <source>سجل الدخول لمتابعة أدويتك وتسجيل جرعاتك</source>
        <translation>Sign in to follow your medicines and log your doses</translation>
    </message>
</context>
<context>
    <name>PrescriptionCard</name>
    <message>
        <source>صرف الدواء وتوصيله:</source>
        <translation>Dispensing and delivery:</translation>
    </message>
    <message>
        <source>اطلب الدواء الآن (توصيل فوري)</source>
        <translation>Order the medicine now (fast delivery)</translation>
    </message>
    <message>
        <source>اطلب %1 الآن (توصيل فوري)</source>
        <translation>Order %1 now (fast delivery)</translation>
    </message>
    <message>
        <source>%1 • %2 • لمدة %3</source>
        <translation>%1 • %2 • for %3</translation>
    </message>
</context>
<context>
    <name>PrescriptionsTab</name>
    <message>
        <source>لا توجد وصفات طبية مسجلة.</source>
        <translation>No prescriptions on record.</translation>
    </message>
</context>
<context>
    <name>PrimaryButton</name>
    <message>
        <source>جارٍ التنفيذ</source>
        <translation>In progress</translation>
    </message>
</context>
<context>
    <name>ProfileAvatar</name>
    <message>
        <source>صورة %1</source>
        <translation>Picture of %1</translation>
    </message>
    <message>
        <source>الصورة الشخصية</source>
        <translation>Profile picture</translation>
    </message>
    <message>
        <source>تغيير الصورة الشخصية</source>
        <translation>Change the profile picture</translation>
    </message>
</context>
<context>
    <name>ProfileBiographyCard</name>
    <message>
        <source>السيرة المهنية والشهادات</source>
        <translation>Career and qualifications</translation>
    </message>
    <message>
        <source>عربي</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>الإنجليزية</source>
        <translation>English</translation>
    </message>
    <message>
        <source>استشاري معتمد لدى المنظومة الصحية الموحدة للرعاية الطبية.</source>
        <translation>Consultant accredited by the unified healthcare system.</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>Arabic</translation>
    </message>
</context>
<context>
    <name>ProfileBookingBar</name>
    <message>
        <source>رسوم الكشف:</source>
        <translation>Consultation fee:</translation>
    </message>
    <message>
        <source>حجز موعد فوري بالعيادة</source>
        <translation>Book a clinic appointment</translation>
    </message>
</context>
<context>
    <name>ProfileDetails</name>
    <message>
        <source>الملف الصحي العائلي</source>
        <translation>Family health record</translation>
    </message>
    <message>
        <source>إدارة ومتابعة سجلات الأطفال وأفراد الأسرة</source>
        <translation>Manage and follow your children&apos;s and family members&apos; records</translation>
    </message>
    <message>
        <source>بطاقة الطوارئ الطبية (ICE)</source>
        <translation>Medical emergency card (ICE)</translation>
    </message>
    <message>
        <source>فصيلة الدم وجهات اتصال الطوارئ والحساسية الحرجة</source>
        <translation>Blood type, emergency contacts and critical allergies</translation>
    </message>
    <message>
        <source>كلمات المرور الجديدة غير متطابقة</source>
        <translation>The new passwords do not match</translation>
    </message>
    <message>
        <source>تم حفظ وتحديث بيانات الملف الشخصي بنجاح</source>
        <translation>The profile data were saved and updated</translation>
    </message>
    <message>
        <source>اختيار الصورة الشخصية</source>
        <translation>Choose the profile picture</translation>
    </message>
    <message>
        <source>البيانات الأساسية</source>
        <translation>Basic data</translation>
    </message>
    <message>
        <source>الاسم الكامل *</source>
        <translation>Full name *</translation>
    </message>
    <message>
        <source>البريد الإلكتروني (اختياري)</source>
        <translation>E-mail (optional)</translation>
    </message>
    <message>
        <source>المدينة / المحافظة</source>
        <translation>City / governorate</translation>
    </message>
    <message>
        <source>مثال: صنعاء، عدن، تعز...</source>
        <translation>For example: Sanaa, Aden, Taiz...</translation>
    </message>
    <message>
        <source>تغيير كلمة المرور</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>كلمة المرور الحالية</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>إظهار كلمة المرور الحالية</source>
        <translation>Show the current password</translation>
    </message>
    <message>
        <source>إخفاء كلمة المرور الحالية</source>
        <translation>Hide the current password</translation>
    </message>
    <message>
        <source>كلمة المرور الجديدة (6 خانات على الأقل)</source>
        <translation>New password (at least 6 characters)</translation>
    </message>
    <message>
        <source>إظهار كلمة المرور الجديدة</source>
        <translation>Show the new password</translation>
    </message>
    <message>
        <source>إخفاء كلمة المرور الجديدة</source>
        <translation>Hide the new password</translation>
    </message>
    <message>
        <source>تأكيد كلمة المرور الجديدة</source>
        <translation>Confirm the new password</translation>
    </message>
    <message>
        <source>حفظ التعديلات والصورة</source>
        <translation>Save the changes and the picture</translation>
    </message>
</context>
<context>
    <name>ProfileHeader</name>
    <message>
        <source>د. </source>
        <translation>Dr. </translation>
    </message>
    <message>
        <source>التقييم</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source> سنة</source>
        <translation> years</translation>
    </message>
    <message>
        <source>الخبرة</source>
        <translation>Experience</translation>
    </message>
    <message>
        <source>رسوم الكشف</source>
        <translation>Consultation fee</translation>
    </message>
    <message>
        <source>صورة د. %1</source>
        <translation>Picture of Dr. %1</translation>
    </message>
    <message>
        <source>طبيب موثق</source>
        <translation>Verified doctor</translation>
    </message>
</context>
<context>
    <name>ProfileHoursCard</name>
    <message>
        <source>مواعيد الدوام والعيادة</source>
        <translation>Clinic and working hours</translation>
    </message>
    <message>
        <source>اتصال مباشر</source>
        <translation>Call now</translation>
    </message>
    <message>
        <source>الدوام المسائي الاعتيادي: السبت إلى الخميس من 5:00 م حتى 10:00 م</source>
        <translation>Regular evening hours: Saturday to Thursday, 5:00 PM to 10:00 PM</translation>
    </message>
</context>
<context>
    <name>ProfileScreen</name>
    <message>
        <source>الملف الشخصي والحساب</source>
        <translation>Profile and account</translation>
    </message>
    <message>
        <source>تسجيل الخروج</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>سجل الدخول لإدارة بياناتك الصحية وملفك الطبي الموحد</source>
        <translation>Sign in to manage your health data and your unified medical record</translation>
    </message>
    <message>
        <source>تسجيل الدخول الآن</source>
        <translation>Sign in now</translation>
    </message>
    <message>
        <source>هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟</source>
        <translation>Are you sure you want to sign out of your account?</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>جواز قيلورا الذكي</source>
        <translation>Qelora smart pass</translation>
    </message>
</context>
<context>
    <name>QuoteCard</name>
    <message>
        <source>عرض %1: %2</source>
        <translation>Offer from %1: %2</translation>
    </message>
    <message>
        <source>عرض مقبول</source>
        <translation>Accepted offer</translation>
    </message>
    <message>
        <source>سعر الوحدة: %1</source>
        <translation>Unit price: %1</translation>
    </message>
    <message>
        <source>العرض ساري حتى %1</source>
        <translation>Offer valid until %1</translation>
    </message>
</context>
<context>
    <name>RadiologyCard</name>
    <message>
        <source>عرض تقرير %1 PDF</source>
        <translation>View %1 PDF report</translation>
    </message>
    <message>
        <source>عرض التقرير PDF</source>
        <translation>View PDF report</translation>
    </message>
</context>
<context>
    <name>RadiologyTab</name>
    <message>
        <source>لا توجد تقارير أشعة مسجلة.</source>
        <translation>No radiology reports on record.</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source>ملاحظة: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>تنبيه حرج</source>
        <translation>Critical alert</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>فتح ملف مريض جديد</source>
        <translation>Open a new patient record</translation>
    </message>
    <message>
        <source>انضم إلى </source>
        <translation>Join </translation>
    </message>
    <message>
        <source>سجل بياناتك للوصول الفوري لنتائج الفحوصات والوصفات الطبية وحجز العيادات</source>
        <translation>Register your details for instant access to your test results and prescriptions, and to book clinic appointments</translation>
    </message>
    <message>
        <source>الاسم الأول *</source>
        <translation>First name *</translation>
    </message>
    <message>
        <source>اللقب / العائلة *</source>
        <translation>Surname / family name *</translation>
    </message>
    <message>
        <source>رقم الهاتف (+967...) *</source>
        <translation>Phone number (+967...) *</translation>
    </message>
    <message>
        <source>77xxxxxxx أو‎ 73xxxxxxx</source>
        <translation>77xxxxxxx or 73xxxxxxx</translation>
    </message>
    <message>
        <source>الجنس: </source>
        <translation>Gender: </translation>
    </message>
    <message>
        <source>ذكر (Male)</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>أنثى (Female)</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>كلمة المرور (6 خانات على الأقل) *</source>
        <translation>Password (at least 6 characters) *</translation>
    </message>
    <message>
        <source>تأكيد كلمة المرور *</source>
        <translation>Confirm password *</translation>
    </message>
    <message>
        <source>تأكيد وتسجيل الحساب</source>
        <translation>Confirm and create the account</translation>
    </message>
    <message>
        <source>إظهار كلمة المرور</source>
        <translation>Show the password</translation>
    </message>
    <message>
        <source>إخفاء كلمة المرور</source>
        <translation>Hide the password</translation>
    </message>
</context>
<context>
    <name>ReminderCard</name>
    <message>
        <source>%1 • لمدة %2</source>
        <translation>%1 • for %2</translation>
    </message>
    <message>
        <source>طلب إعادة صرف</source>
        <translation>Request a refill</translation>
    </message>
    <message>
        <source>طلب إعادة صرف %1</source>
        <translation>Request a refill of %1</translation>
    </message>
    <message>
        <source>تخطي الجرعة</source>
        <translation>Skip dose</translation>
    </message>
    <message>
        <source>تخطي جرعة %1</source>
        <translation>Skip the %1 dose</translation>
    </message>
    <message>
        <source>تم التناول</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>تم تناول %1</source>
        <translation>%1 taken</translation>
    </message>
</context>
<context>
    <name>ReportIconButton</name>
    <message>
        <source>عرض التقرير PDF</source>
        <translation>View PDF report</translation>
    </message>
</context>
<context>
    <name>ReportUploadSheet</name>
    <message>
        <source>تم رفع التقرير بنجاح</source>
        <translation>The report has been uploaded</translation>
    </message>
    <message>
        <source>اختيار ملف التقرير</source>
        <translation>Choose the report file</translation>
    </message>
    <message>
        <source>إضافة تقرير طبي خارجي</source>
        <translation>Add an external medical report</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>نوع التقرير الطبي *</source>
        <translation>Medical report type *</translation>
    </message>
    <message>
        <source>نوع التقرير الطبي: %1</source>
        <translation>Medical report type: %1</translation>
    </message>
    <message>
        <source>اسم الفحص *</source>
        <translation>Test name *</translation>
    </message>
    <message>
        <source>ملاحظات سريرية (اختياري)</source>
        <translation>Clinical notes (optional)</translation>
    </message>
    <message>
        <source>الملف المرفق: %1، اختيار ملف آخر</source>
        <translation>Attached file: %1, choose another file</translation>
    </message>
    <message>
        <source>حفظ وإدراج بالملف</source>
        <translation>Save to my record</translation>
    </message>
</context>
<context>
    <name>RequestAssistant</name>
    <message>
        <source>جاري فتح بطاقة الطوارئ والهوية الطبية...</source>
        <translation>Opening the emergency card and medical identity...</translation>
    </message>
    <message>
        <source>جاري فتح جواز قيلورا الذكي...</source>
        <translation>Opening the Qelora smart pass...</translation>
    </message>
    <message>
        <source>جاري فتح منبه ومتابعة الأدوية اليومية...</source>
        <translation>Opening the daily medication reminders...</translation>
    </message>
    <message>
        <source>جاري فتح ملفك الطبي والتقارير المخبرية...</source>
        <translation>Opening your medical file and lab reports...</translation>
    </message>
    <message>
        <source>جاري فتح سجل العلامات الحيوية...</source>
        <translation>Opening the vital signs log...</translation>
    </message>
    <message>
        <source>جاري البحث عن الطبيب المطلوب...</source>
        <translation>Searching for the requested doctor...</translation>
    </message>
    <message>
        <source>جاري البحث...</source>
        <translation>Searching...</translation>
    </message>
</context>
<context>
    <name>RfqDetailScreen</name>
    <message>
        <source>تفاصيل المناقصة</source>
        <translation>Tender details</translation>
    </message>
    <message>
        <source>حدث خطأ: </source>
        <translation>An error occurred: </translation>
    </message>
    <message>
        <source>لم يتم العثور على هذا الطلب، ربما أُغلق أو لم يعد متاحاً.</source>
        <translation>This request was not found; it may have been closed or is no longer available.</translation>
    </message>
    <message>
        <source>الكمية المطلوبة:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>المدينة المقصودة:</source>
        <translation>Destination city:</translation>
    </message>
    <message>
        <source>السعر المستهدف للوحدة:</source>
        <translation>Target unit price:</translation>
    </message>
    <message>
        <source>ينتهي في:</source>
        <translation>Ends on:</translation>
    </message>
    <message>
        <source>صاحب الطلب:</source>
        <translation>Requested by:</translation>
    </message>
    <message>
        <source>المواصفات المطلوبة</source>
        <translation>Required specifications</translation>
    </message>
    <message>
        <source>عروض الموردين</source>
        <translation>Suppliers&apos; offers</translation>
    </message>
    <message>
        <source>لم تصل عروض من الموردين لهذا الطلب بعد.</source>
        <translation>No supplier has made an offer for this request yet.</translation>
    </message>
</context>
<context>
    <name>RfqFormScreen</name>
    <message>
        <source>طلب دواء أو مستلزم خاص</source>
        <translation>Request a special medicine or supply</translation>
    </message>
    <message>
        <source>تم إرسال الطلب لجميع الموردين المعتمدين</source>
        <translation>The request was sent to all approved suppliers</translation>
    </message>
    <message>
        <source>اسم الدواء أو المستلزم المطلوب *</source>
        <translation>Name of the medicine or supply *</translation>
    </message>
    <message>
        <source>الكمية المطلوبة *</source>
        <translation>Required quantity *</translation>
    </message>
    <message>
        <source>المدينة / المحافظة المقصودة *</source>
        <translation>Destination city / governorate *</translation>
    </message>
    <message>
        <source>المواصفات، التركيز والشركة المطلوبة</source>
        <translation>Specifications, strength and maker</translation>
    </message>
    <message>
        <source>نشر الطلب لشبكة الموردين</source>
        <translation>Publish the request to the suppliers&apos; network</translation>
    </message>
    <message>
        <source>سجل الدخول لنشر طلبك لشبكة الموردين</source>
        <translation>Sign in to publish your request to the suppliers&apos; network</translation>
    </message>
</context>
<context>
    <name>RfqListScreen</name>
    <message>
        <source>مناقصات الأدوية (RFQ)</source>
        <translation>Drug tenders (RFQ)</translation>
    </message>
    <message>
        <source>نشر طلب استفسار جديد</source>
        <translation>Publish a new inquiry</translation>
    </message>
    <message>
        <source>حدث خطأ: </source>
        <translation>An error occurred: </translation>
    </message>
    <message>
        <source>لا توجد مناقصات نشطة حالياً.</source>
        <translation>No active tenders at the moment.</translation>
    </message>
</context>
<context>
    <name>ServicesGrid</name>
    <message>
        <source>حجز موعد</source>
        <translation>Book appointment</translation>
    </message>
    <message>
        <source>ملفي الموحد</source>
        <translation>My record</translation>
    </message>
    <message>
        <source>المتجر الطبي</source>
        <translation>Medical store</translation>
    </message>
    <message>
        <source>توصيل</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>الملف العائلي</source>
        <translation>Family record</translation>
    </message>
    <message>
        <source>منبه الأدوية</source>
        <translation>Pill reminder</translation>
    </message>
    <message>
        <source>المؤشرات</source>
        <translation>Vitals</translation>
    </message>
    <message>
        <source>التطعيمات</source>
        <translation>Vaccinations</translation>
    </message>
    <message>
        <source>طوارئ ICE</source>
        <translation>ICE emergency</translation>
    </message>
</context>
<context>
    <name>SignInPrompt</name>
    <message>
        <source>تسجيل الدخول</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>SuggestionChip</name>
    <message>
        <source>اقتراح: %1</source>
        <translation>Suggestion: %1</translation>
    </message>
</context>
<context>
    <name>VaccinationsScreen</name>
    <message>
        <source>التطعيمات</source>
        <translation>Vaccinations</translation>
    </message>
    <message>
        <source>عرض جدول لقاحات: </source>
        <translation>Show vaccination schedule for: </translation>
    </message>
    <message>
        <source>حسابي الشخصي</source>
        <translation>My own account</translation>
    </message>
    <message>
        <source>عرض جدول لقاحات: %1</source>
        <translation>Show vaccination schedule for: %1</translation>
    </message>
    <message>
        <source>حدث خطأ في تحميل جدول التطعيمات: </source>
        <translation>Could not load the vaccination schedule: </translation>
    </message>
    <message>
        <source>لا توجد لقاحات مسجلة حالياً.</source>
        <translation>No vaccinations on record yet.</translation>
    </message>
</context>
<context>
    <name>VideoCallScreen</name>
    <message>
        <source>الاستشارة المرئية</source>
        <translation>Video consultation</translation>
    </message>
    <message>
        <source>إنهاء الجلسة العلاجية</source>
        <translation>End the treatment session</translation>
    </message>
    <message>
        <source>هل ترغب في إنهاء الاستشارة المرئية الآن؟</source>
        <translation>Do you want to end the video consultation now?</translation>
    </message>
    <message>
        <source>متابعة المكالمة</source>
        <translation>Continue the call</translation>
    </message>
    <message>
        <source>إنهاء المكالمة</source>
        <translation>End the call</translation>
    </message>
    <message>
        <source>صورة الطبيب</source>
        <translation>The doctor&apos;s video</translation>
    </message>
    <message>
        <source>جاري الاتصال</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>جاري الاتصال بالعيادة الافتراضية...</source>
        <translation>Connecting to the virtual clinic...</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>رجوع</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>عيادة %1 الافتراضية</source>
        <translation>%1 virtual clinic</translation>
    </message>
    <message>
        <source>بانتظار انضمام الطبيب إلى الغرفة المرئية...</source>
        <translation>Waiting for the doctor to join the video room...</translation>
    </message>
    <message>
        <source>مدة الانتظار %1</source>
        <translation>Waiting time %1</translation>
    </message>
    <message>
        <source>مدة المكالمة %1</source>
        <translation>Call duration %1</translation>
    </message>
    <message>
        <source>تبديل الكاميرا</source>
        <translation>Switch camera</translation>
    </message>
    <message>
        <source>صورتك</source>
        <translation>Your video</translation>
    </message>
    <message>
        <source>تشغيل الميكروفون</source>
        <translation>Turn the microphone on</translation>
    </message>
    <message>
        <source>كتم الميكروفون</source>
        <translation>Mute the microphone</translation>
    </message>
    <message>
        <source>تشغيل الكاميرا</source>
        <translation>Turn the camera on</translation>
    </message>
    <message>
        <source>إيقاف الكاميرا</source>
        <translation>Turn the camera off</translation>
    </message>
</context>
<context>
    <name>VitalTypeChip</name>
    <message>
        <source>محدد</source>
        <translation>Selected</translation>
    </message>
</context>
<context>
    <name>VitalsPromotion</name>
    <message>
        <source>هل تحتاج جهاز فحص معتمد؟</source>
        <translation>Need an approved testing device?</translation>
    </message>
    <message>
        <source>أجهزة قياس الضغط والسكر المنزلية متوفرة بالمتجر الطبي</source>
        <translation>Home blood pressure and blood sugar monitors are available in the medical store</translation>
    </message>
    <message>
        <source>تسوق الآن</source>
        <translation>Shop now</translation>
    </message>
    <message>
        <source>تسوق الآن: أجهزة القياس في المتجر الطبي</source>
        <translation>Shop now: measuring devices in the medical store</translation>
    </message>
</context>
<context>
    <name>VitalsScreen</name>
    <message>
        <source>المؤشرات الحيوية</source>
        <translation>Vital signs</translation>
    </message>
    <message>
        <source>إضافة قراءة</source>
        <translation>Add reading</translation>
    </message>
    <message>
        <source>حدث خطأ: </source>
        <translation>An error occurred: </translation>
    </message>
    <message>
        <source>لا توجد قراءات مسجلة في هذا القسم</source>
        <translation>There are no readings in this section</translation>
    </message>
    <message>
        <source>تسجيل أول قراءة</source>
        <translation>Record your first reading</translation>
    </message>
</context>
<context>
    <name>qelora::AdherenceEntry</name>
    <message>
        <source>دواء</source>
        <translation>Medicine</translation>
    </message>
    <message>
        <source>تم التناول</source>
        <translation>Taken</translation>
    </message>
</context>
<context>
    <name>qelora::AuthForms</name>
    <message>
        <source>يرجى إدخال رقم الهاتف</source>
        <translation>Please enter your phone number</translation>
    </message>
    <message>
        <source>يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7</source>
        <translation>Please enter a valid Yemeni phone number starting with 7</translation>
    </message>
    <message>
        <source>كلمة المرور لا تقل عن 6 خانات</source>
        <translation>The password must be at least 6 characters</translation>
    </message>
    <message>
        <source>مطلوب</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>رقم يمني غير صحيح (7x-xxxxxxx)</source>
        <translation>Invalid Yemeni number (7x-xxxxxxx)</translation>
    </message>
    <message>
        <source>يجب أن لا تقل عن 6 خانات</source>
        <translation>Must be at least 6 characters</translation>
    </message>
</context>
<context>
    <name>qelora::AuthService</name>
    <message>
        <source>بيانات الدخول غير صحيحة</source>
        <translation>Incorrect sign-in details</translation>
    </message>
    <message>
        <source>تعذر إتمام تسجيل الحساب</source>
        <translation>The account registration could not be completed</translation>
    </message>
    <message>
        <source>فشلت عملية المصادقة بواسطة Google لدى الخادم</source>
        <translation>The server could not complete the Google authentication</translation>
    </message>
    <message>
        <source>فشل الحصول على رمز المصادقة من Google.</source>
        <translation>Could not get an authentication token from Google.</translation>
    </message>
    <message>
        <source>خطأ في الدخول بواسطة Google.</source>
        <translation>Signing in with Google failed.</translation>
    </message>
    <message>
        <source>خطأ أمان البصمة (ApiException 10): يرجى تسجيل بصمة SHA-1 للـ Keystore في Firebase Console.</source>
        <translation>Fingerprint security error (ApiException 10): please register the Keystore&apos;s SHA-1 fingerprint in the Firebase Console.</translation>
    </message>
    <message>
        <source>تعذر حفظ الجلسة على هذا الجهاز.</source>
        <translation>The session could not be saved on this device.</translation>
    </message>
    <message>
        <source>فشل تحديث الملف الشخصي</source>
        <translation>Updating the profile failed</translation>
    </message>
</context>
<context>
    <name>qelora::Booking</name>
    <message>
        <source>فشلت عملية الحجز</source>
        <translation>Booking failed</translation>
    </message>
    <message>
        <source>تم الحجز، لكن تعذر حفظ تسجيل الدخول على هذا الجهاز. يرجى تسجيل الدخول برقم هاتفك.</source>
        <translation>The booking is made, but the sign-in could not be kept on this device. Please sign in with your phone number.</translation>
    </message>
</context>
<context>
    <name>qelora::BookingForm</name>
    <message>
        <source>يرجى إدخال اسم المريض</source>
        <translation>Please enter the patient&apos;s name</translation>
    </message>
    <message>
        <source>يرجى إدخال رقم الهاتف</source>
        <translation>Please enter your phone number</translation>
    </message>
    <message>
        <source>يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)</source>
        <translation>Please enter a 9-digit phone number starting with 7 (e.g. 774234456)</translation>
    </message>
    <message>
        <source>يرجى اختيار الطبيب المعالج</source>
        <translation>Please choose a doctor</translation>
    </message>
    <message>
        <source>يرجى تحديد وقت الموعد من الأوقات المتاحة</source>
        <translation>Please choose an appointment time from the available times</translation>
    </message>
</context>
<context>
    <name>qelora::EmergencyRecord</name>
    <message>
        <source>غير معروفة</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>qelora::Greeting</name>
    <message>
        <source>ضيفنا العزيز</source>
        <translation>dear guest</translation>
    </message>
</context>
<context>
    <name>qelora::GuideItem</name>
    <message>
        <source>رمز التشخيص الدولي: %1</source>
        <translation>International diagnosis code: %1</translation>
    </message>
</context>
<context>
    <name>qelora::LabInterpretation</name>
    <message>
        <source>طبيعي وممتاز (Normal)</source>
        <translation>Normal and excellent</translation>
    </message>
    <message>
        <source>مستوى السكر التراكمي ضمن المعدل الطبيعي للشخص غير المصاب بالسكري.</source>
        <translation>Your HbA1c is within the normal range for a person without diabetes.</translation>
    </message>
    <message>
        <source>حافظ على نظامك الغذائي والنشاط البدني المعتاد.</source>
        <translation>Keep up your usual diet and physical activity.</translation>
    </message>
    <message>
        <source>مرحلة ما قبل السكري (Pre-Diabetes)</source>
        <translation>Prediabetes</translation>
    </message>
    <message>
        <source>مستوى السكر أعلى قليلاً من المعدل الطبيعي، مما يشير إلى قابلية للإصابة بالسكري.</source>
        <translation>Your blood sugar is slightly above normal, which suggests a risk of developing diabetes.</translation>
    </message>
    <message>
        <source>ينصح بتقليل السكريات وممارسة المشي 30 دقيقة يومياً.</source>
        <translation>Cut down on sugars and walk for 30 minutes a day.</translation>
    </message>
    <message>
        <source>مرتفع - يتطلب مراجعة الطبيب</source>
        <translation>High - see your doctor</translation>
    </message>
    <message>
        <source>مستوى السكر التراكمي مرتفع، مما يدل على عدم انتظام السكر خلال الأشهر الثلاثة الماضية.</source>
        <translation>Your HbA1c is high, which means your blood sugar has not been well controlled over the past three months.</translation>
    </message>
    <message>
        <source>يرجى مراجعة طبيبك المعالج لضبط وتعديل جرعات العلاج.</source>
        <translation>Please see your doctor to review and adjust your treatment doses.</translation>
    </message>
    <message>
        <source>هبوط حاد في السكر (Hypoglycemia)</source>
        <translation>Severe low blood sugar (Hypoglycemia)</translation>
    </message>
    <message>
        <source>مستوى السكر منخفض جداً دون الحد الآمن (أقل من 70 mg/dL).</source>
        <translation>Your blood sugar is very low, below the safe limit (under 70 mg/dL).</translation>
    </message>
    <message>
        <source>تناول عصير فواكه أو ملعقة عسل فوراً واستشر طبيبك لتعديل الأدوية.</source>
        <translation>Have some fruit juice or a spoonful of honey right away, and ask your doctor about adjusting your medicines.</translation>
    </message>
    <message>
        <source>طبيعي ومثالي</source>
        <translation>Normal and ideal</translation>
    </message>
    <message>
        <source>مستوى سكر الصائم طبيعي ومستقر.</source>
        <translation>Your fasting blood sugar is normal and stable.</translation>
    </message>
    <message>
        <source>واصل نمط الحياة الصحي.</source>
        <translation>Keep up your healthy lifestyle.</translation>
    </message>
    <message>
        <source>مرتفع نسبياً (مرحلة إنذار)</source>
        <translation>Slightly high (warning stage)</translation>
    </message>
    <message>
        <source>قراءة سكر الصائم تقع في نطاق ما قبل السكري.</source>
        <translation>Your fasting blood sugar reading is in the prediabetes range.</translation>
    </message>
    <message>
        <source>احرص على تقليل الكربوهيدرات والسكريات البسيطة.</source>
        <translation>Cut down on carbohydrates and simple sugars.</translation>
    </message>
    <message>
        <source>مرتفع (داء السكري)</source>
        <translation>High (diabetes)</translation>
    </message>
    <message>
        <source>مستوى السكر الصائم يتجاوز 126 mg/dL.</source>
        <translation>Your fasting blood sugar is above 126 mg/dL.</translation>
    </message>
    <message>
        <source>يجب مناقشة بدء الخطة العلاجية مع طبيب الغدد والسكري.</source>
        <translation>Discuss starting a treatment plan with an endocrinologist or diabetes specialist.</translation>
    </message>
    <message>
        <source>وظائف كلى سليمة</source>
        <translation>Healthy kidney function</translation>
    </message>
    <message>
        <source>نسبة تنقية الكلى للسموم ممتازة وضمن النطاق الطبيعي.</source>
        <translation>Your kidneys are filtering waste very well, within the normal range.</translation>
    </message>
    <message>
        <source>احرص على شرب 2-3 لتر ماء يومياً.</source>
        <translation>Make sure you drink 2-3 litres of water a day.</translation>
    </message>
    <message>
        <source>ارتفاع في وظائف الكلى</source>
        <translation>Raised kidney function values</translation>
    </message>
    <message>
        <source>مستوى الكرياتينين مرتفع، مما يتطلب تقييم كفاءة عمل الكليتين واستبعاد الجفاف أو تأثير الأدوية.</source>
        <translation>Your creatinine level is high, so your kidney function needs to be assessed and dehydration or medicine side effects ruled out.</translation>
    </message>
    <message>
        <source>يرجى مراجعة طبيبك وتجنب المسكنات القوية (NSAIDs).</source>
        <translation>Please see your doctor and avoid strong painkillers (NSAIDs).</translation>
    </message>
    <message>
        <source>تقرير صادر ومعتمد</source>
        <translation>Report issued and approved</translation>
    </message>
    <message>
        <source>تم توثيق نتيجة الفحص رسمياً في ملفك الطبي الإلكتروني.</source>
        <translation>The test result has been officially recorded in your electronic medical record.</translation>
    </message>
    <message>
        <source>ناقش نتيجة الفحص مع طبيبك في زيارتك القادمة.</source>
        <translation>Discuss the test result with your doctor at your next visit.</translation>
    </message>
    <message>
        <source>💡 إرشاد المريض: %1</source>
        <translation>💡 Patient advice: %1</translation>
    </message>
</context>
<context>
    <name>qelora::MedicalFile</name>
    <message>
        <source>فحص مخبري</source>
        <translation>Lab test</translation>
    </message>
    <message>
        <source>فحص أشعة</source>
        <translation>Radiology scan</translation>
    </message>
    <message>
        <source>تصوير طبي</source>
        <translation>Medical imaging</translation>
    </message>
    <message>
        <source>دواء</source>
        <translation>Medicine</translation>
    </message>
</context>
<context>
    <name>qelora::MedicationSafety</name>
    <message>
        <source>تحذير حساسية دوائية خطيرة!</source>
        <translation>Serious drug allergy warning!</translation>
    </message>
    <message>
        <source>لديك حساسية موثقة من عائلة (%1)، ودواء (%2) ينتمي إلى هذه العائلة ويشكل خطراً تحسسياً.</source>
        <translation>You have a documented allergy to the (%1) drug family, and (%2) belongs to this family, so it carries a risk of an allergic reaction.</translation>
    </message>
    <message>
        <source>تعارض دوائي حرج!</source>
        <translation>Critical drug interaction!</translation>
    </message>
    <message>
        <source>تناول (%1) مع (%2) يضاعف خطر النزيف الحاد أو التأثيرات الجانبية الحرجة. استشر طبيبك فوراً.</source>
        <translation>Taking (%1) with (%2) greatly increases the risk of severe bleeding or critical side effects. Consult your doctor right away.</translation>
    </message>
</context>
<context>
    <name>qelora::PaymentProofForm</name>
    <message>
        <source>إرفاق صورة السند أو الإشعار *</source>
        <translation>Attach the receipt or notice picture *</translation>
    </message>
    <message>
        <source>صورة السند أو الإشعار</source>
        <translation>Receipt or notice picture</translation>
    </message>
    <message>
        <source>صيغة الملف غير مدعومة، يرجى اختيار صورة JPG أو PNG أو ملف PDF</source>
        <translation>This file type is not supported; please choose a JPG or PNG picture or a PDF file</translation>
    </message>
    <message>
        <source>لا يوجد حساب للبائع يمكن إرسال السند إليه، يرجى التواصل مع البائع</source>
        <translation>The seller has no account to send the receipt to; please contact the seller</translation>
    </message>
    <message>
        <source>يرجى إدخال رقم الحوالة أو رقم الإشعار البنكي</source>
        <translation>Please enter the transfer or bank notice number</translation>
    </message>
    <message>
        <source>يرجى إرفاق صورة السند أو الإشعار</source>
        <translation>Please attach the receipt or notice picture</translation>
    </message>
</context>
<context>
    <name>qelora::ProfileForm</name>
    <message>
        <source>يرجى كتابة الاسم</source>
        <translation>Please write the name</translation>
    </message>
    <message>
        <source>الصورة الشخصية</source>
        <translation>Profile picture</translation>
    </message>
</context>
<context>
    <name>qelora::RegistrationForm</name>
    <message>
        <source>كلمات المرور غير متطابقة</source>
        <translation>The passwords do not match</translation>
    </message>
</context>
<context>
    <name>qelora::ReportUploader</name>
    <message>
        <source>فحص مخبري (تحليل دم / مختبر)</source>
        <translation>Lab test (blood test / laboratory)</translation>
    </message>
    <message>
        <source>فحص أشعة وتصوير طبي (رنين / مقطعية / X-Ray)</source>
        <translation>Radiology and medical imaging (MRI / CT / X-Ray)</translation>
    </message>
    <message>
        <source>صيغة الملف غير مدعومة، يرجى اختيار ملف PDF أو صورة PNG أو JPG</source>
        <translation>Unsupported file format. Please choose a PDF file or a PNG or JPG image</translation>
    </message>
    <message>
        <source>فشل رفع التقرير الطبي</source>
        <translation>Could not upload the medical report</translation>
    </message>
    <message>
        <source>إرفاق ملف التقرير *</source>
        <translation>Attach the report file *</translation>
    </message>
    <message>
        <source>تقرير طبي</source>
        <translation>Medical report</translation>
    </message>
</context>
<context>
    <name>qelora::TelemedicineSession</name>
    <message>
        <source>تعذّر تشغيل الاتصال المرئي على هذا الجهاز. تأكد من تثبيت مكوّنات الصوت والصورة ثم أعد المحاولة.</source>
        <translation>Video calls cannot run on this device. Make sure the audio and video components are installed, then try again.</translation>
    </message>
    <message>
        <source>تعذّر فتح الكاميرا. تأكد من توصيلها وأنها غير مستخدمة في برنامج آخر، ثم أعد المحاولة.</source>
        <translation>The camera could not be opened. Make sure it is connected and not in use by another program, then try again.</translation>
    </message>
    <message>
        <source>تعذّر فتح الميكروفون. تأكد من توصيله وأنه غير مستخدم في برنامج آخر، ثم أعد المحاولة.</source>
        <translation>The microphone could not be opened. Make sure it is connected and not in use by another program, then try again.</translation>
    </message>
    <message>
        <source>تعذّر تجهيز الاتصال بالطبيب. أعد المحاولة.</source>
        <translation>The connection to the doctor could not be prepared. Try again.</translation>
    </message>
</context>
<context>
    <name>qelora::UserProfile</name>
    <message>
        <source>مريض قيلورا</source>
        <translation>Qelora patient</translation>
    </message>
</context>
<context>
    <name>qelora::failure_texts</name>
    <message>
        <source>لا يوجد اتصال بالإنترنت.</source>
        <translation>No internet connection.</translation>
    </message>
    <message>
        <source>تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم.</source>
        <translation>Could not connect to the Qelora server. Please check your internet connection or the server settings.</translation>
    </message>
    <message>
        <source>انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.</source>
        <translation>The server took too long to respond. Please try again.</translation>
    </message>
    <message>
        <source>حدث خطأ في معالجة طلبك لدى الخادم.</source>
        <translation>An error occurred while the server was processing your request.</translation>
    </message>
</context>
</TS>
