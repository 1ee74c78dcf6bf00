<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>AppBar</name>
    <message>
        <location filename="../src/core/ui/qml/AppBar.qml" line="28"/>
        <source>رجوع</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="16"/>
        <source>الرئيسية والدليل</source>
        <translation>Home and directory</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="16"/>
        <source>الرئيسية</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="17"/>
        <source>مواعيدي الطبية</source>
        <translation>My medical appointments</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="17"/>
        <source>مواعيدي</source>
        <translation>Appointments</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="18"/>
        <source>ملفي الطبي الموحد</source>
        <translation>My unified medical record</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="18"/>
        <source>ملفي الطبي</source>
        <translation>My record</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="19"/>
        <source>المتجر الطبي الموحد</source>
        <translation>Unified medical store</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="19"/>
        <source>المتجر</source>
        <translation>Store</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="20"/>
        <source>حسابي والشخصية</source>
        <translation>My account and profile</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="20"/>
        <source>حسابي</source>
        <translation>My account</translation>
    </message>
</context>
<context>
    <name>AppointmentCard</name>
    <message>
        <location filename="../src/features/appointments/qml/AppointmentCard.qml" line="26"/>
        <source>د. </source>
        <translation>Dr. </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/AppointmentCard.qml" line="117"/>
        <source>سداد الرسوم / السند</source>
        <translation>Pay fees / receipt</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/AppointmentCard.qml" line="153"/>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/AppointmentCard.qml" line="176"/>
        <source>العيادة الافتراضية</source>
        <translation>Virtual clinic</translation>
    </message>
</context>
<context>
    <name>BookingConfirmationScreen</name>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="88"/>
        <source>تم تأكيد موعدك بنجاح!</source>
        <translation>Your appointment is confirmed!</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="98"/>
        <source>تم تسجيل حجزك في المنظومة الطبية الموحدة لشبكة </source>
        <translation>Your booking has been recorded in the unified medical system of </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="130"/>
        <source>رقم الحجز: #</source>
        <translation>Booking number: #</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="140"/>
        <source>الطبيب المعالج:</source>
        <translation>Doctor:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="141"/>
        <source>د. </source>
        <translation>Dr. </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="145"/>
        <source>التاريخ المحدد:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="150"/>
        <source>الوقت المحجوز:</source>
        <translation>Booked time:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="157"/>
        <source>رقم الدور في العيادة:</source>
        <translation>Clinic queue number:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="164"/>
        <source>سبب الزيارة:</source>
        <translation>Reason for visit:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="174"/>
        <source>يرجى التواجد في العيادة قبل الموعد بـ 15 دقيقة لإجراءات الدخول.</source>
        <translation>Please arrive at the clinic 15 minutes before your appointment to check in.</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="187"/>
        <source>عرض مواعيدي الطبية</source>
        <translation>View my medical appointments</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="194"/>
        <source>العودة إلى الصفحة الرئيسية</source>
        <translation>Back to the home page</translation>
    </message>
</context>
<context>
    <name>BookingScreen</name>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="35"/>
        <source>يرجى إدخال اسم المريض</source>
        <translation>Please enter the patient&apos;s name</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="40"/>
        <source>يرجى إدخال رقم الهاتف</source>
        <translation>Please enter your phone number</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="42"/>
        <source>يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)</source>
        <translation>Please enter a 9-digit phone number starting with 7 (e.g. 774234456)</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="52"/>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="72"/>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="73"/>
        <source>د. </source>
        <translation>Dr. </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="117"/>
        <source>يرجى اختيار الطبيب المعالج</source>
        <translation>Please choose a doctor</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="121"/>
        <source>يرجى تحديد وقت الموعد من الأوقات المتاحة</source>
        <translation>Please choose an appointment time from the available times</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="169"/>
        <source>رجوع</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="174"/>
        <source>حجز موعد عيادة فوري</source>
        <translation>Book a clinic appointment</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="243"/>
        <source>1. الطبيب المعالج والعيادة *</source>
        <translation>1. Doctor and clinic *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="258"/>
        <source>اختر الاستشاري أو الطبيب المطلوب</source>
        <translation>Choose a consultant or doctor</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="312"/>
        <source>تعذر تحميل قائمة الأطباء: </source>
        <translation>Could not load the list of doctors: </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="319"/>
        <source>2. تاريخ الموعد الطبي *</source>
        <translation>2. Appointment date *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="348"/>
        <source>3. الأوقات المتاحة للحجز *</source>
        <translation>3. Available times *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="353"/>
        <source>يرجى اختيار الطبيب أولاً لعرض مواعيد الدوام</source>
        <translation>Please choose a doctor first to see their working hours</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="368"/>
        <source>تعذر تحميل فترات المواعيد المتاحة</source>
        <translation>Could not load the available appointment times</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="377"/>
        <source>لا توجد فترات شاغرة في هذا التاريخ. يرجى اختيار يوم آخر.</source>
        <translation>There are no free times on this date. Please choose another day.</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="400"/>
        <source>4. بيانات المريض والأعراض *</source>
        <translation>4. Patient details and symptoms *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="415"/>
        <source>سيتم استخدام رقم الهاتف كاسم مستخدم وكلمة مرور للدخول لحسابك الطبي ومتابعة الوصفات والنتائج.</source>
        <translation>Your phone number will be your username and password for signing in to your medical account to follow your prescriptions and results.</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="426"/>
        <source>اسم المريض بالكامل *</source>
        <translation>Patient&apos;s full name *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="435"/>
        <source>رقم الهاتف (7xxxxxxxx) *</source>
        <translation>Phone number (7xxxxxxxx) *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="436"/>
        <source>مثال: 774234456</source>
        <translation>e.g. 774234456</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="446"/>
        <source>💡 اسم المستخدِم وكلمة المرور للدخول للحساب هما رقم هاتفك (مثال: 774234456).</source>
        <translation>💡 Your username and password for signing in are both your phone number (e.g. 774234456).</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="460"/>
        <source>الشكوى الرئيسية والأعراض (اختياري)</source>
        <translation>Main complaint and symptoms (optional)</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="481"/>
        <source>اكتب وصفاً مختصراً للأعراض أو سبب الزيارة...</source>
        <translation>Briefly describe your symptoms or the reason for your visit...</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="498"/>
        <source>تأكيد وحفظ الحجز الطبي</source>
        <translation>Confirm and save the booking</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="76"/>
        <source>اختر تاريخ الموعد</source>
        <translation>Choose the appointment date</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="107"/>
        <source>الشهر السابق</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="123"/>
        <source>الشهر التالي</source>
        <translation>Next month</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="196"/>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="203"/>
        <source>موافق</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DoctorCard</name>
    <message>
        <location filename="../src/features/doctors/qml/DoctorCard.qml" line="136"/>
        <source>موثق</source>
        <translation>Verified</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorCard.qml" line="219"/>
        <source>خبرة +%1 سنوات</source>
        <translation>%1+ years of experience</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorCard.qml" line="248"/>
        <source>الملف الطبي</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>DoctorDirectorySection</name>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="39"/>
        <source>دليل الأطباء والاستشاريين</source>
        <translation>Doctors and consultants directory</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="63"/>
        <source>معتمدون رسمياً</source>
        <translation>Officially accredited</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="96"/>
        <source>ابحث بالاسم، التخصص الدقيق، أو العيادة...</source>
        <translation>Search by name, specialty or clinic...</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="116"/>
        <source>مسح</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="186"/>
        <source>جاري جلب قائمة الأطباء...</source>
        <translation>Loading the list of doctors...</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="209"/>
        <source>تعذر تحميل الدليل: </source>
        <translation>Could not load the directory: </translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="220"/>
        <source>إعادة المحاولة</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="241"/>
        <source>لم نجد أطباء يطابقون خيارات البحث.</source>
        <translation>No doctors match your search.</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="250"/>
        <source>يرجى تجربة البحث باسم آخر أو اختيار تخصص مختلف.</source>
        <translation>Try another name or choose a different specialty.</translation>
    </message>
</context>
<context>
    <name>DoctorProfileScreen</name>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="30"/>
        <source>استشاري معتمد لدى المنظومة الصحية الموحدة للرعاية الطبية.</source>
        <translation>Consultant accredited by the unified healthcare system.</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="55"/>
        <source>رجوع</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="62"/>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="308"/>
        <source>د. </source>
        <translation>Dr. </translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="69"/>
        <source>الملف الطبي</source>
        <translation>Doctor profile</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="69"/>
        <source>جاري التحميل...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="80"/>
        <source>اتصال بالعيادة</source>
        <translation>Call the clinic</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="100"/>
        <source>جاري جلب الملف الطبي...</source>
        <translation>Loading the profile...</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="123"/>
        <source>تعذر تحميل بيانات الطبيب: </source>
        <translation>Could not load the doctor&apos;s details: </translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="134"/>
        <source>إعادة المحاولة</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="359"/>
        <source>التقييم</source>
        <translation>Rating</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="365"/>
        <source> سنة</source>
        <translation> years</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="366"/>
        <source>الخبرة</source>
        <translation>Experience</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="373"/>
        <source>رسوم الكشف</source>
        <translation>Consultation fee</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="392"/>
        <source>السيرة المهنية والشهادات</source>
        <translation>Career and qualifications</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="397"/>
        <source>عربي</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="442"/>
        <source>مواعيد الدوام والعيادة</source>
        <translation>Clinic and working hours</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="487"/>
        <source>اتصال مباشر</source>
        <translation>Call now</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="544"/>
        <source>الدوام المسائي الاعتيادي: السبت إلى الخميس من 5:00 م حتى 10:00 م</source>
        <translation>Regular evening hours: Saturday to Thursday, 5:00 PM to 10:00 PM</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="570"/>
        <source>رسوم الكشف:</source>
        <translation>Consultation fee:</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="585"/>
        <source>حجز موعد فوري بالعيادة</source>
        <translation>Book a clinic appointment</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="29"/>
        <source>حجز موعد</source>
        <translation>Book appointment</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="30"/>
        <source>ملفي الموحد</source>
        <translation>My record</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="31"/>
        <source>المتجر الطبي</source>
        <translation>Medical store</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="32"/>
        <source>توصيل</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="33"/>
        <source>الملف العائلي</source>
        <translation>Family record</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="34"/>
        <source>منبه الأدوية</source>
        <translation>Pill reminder</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="35"/>
        <source>المؤشرات</source>
        <translation>Vitals</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="36"/>
        <source>التطعيمات</source>
        <translation>Vaccinations</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="37"/>
        <source>طوارئ ICE</source>
        <translation>ICE emergency</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="111"/>
        <source>بطاقة الطوارئ الطبية</source>
        <translation>Medical emergency card</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="141"/>
        <source>دخول</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="259"/>
        <source>ضيفنا العزيز</source>
        <translation>dear guest</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="284"/>
        <source>الخدمات الطبية المباشرة</source>
        <translation>Direct medical services</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="294"/>
        <source>الأدلة الطبية</source>
        <translation>Medical guides</translation>
    </message>
</context>
<context>
    <name>LiveQueueCard</name>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="24"/>
        <source>%1 مرضى</source>
        <translation>%1 patients</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="25"/>
        <source>%1 دقيقة</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="69"/>
        <source>العيادة</source>
        <translation>Clinic</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="100"/>
        <source>دورك الحالي</source>
        <translation>Your number</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="101"/>
        <source>يُعاين الآن</source>
        <translation>Now serving</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="102"/>
        <source>أمامك بالانتظار</source>
        <translation>Ahead of you</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="103"/>
        <source>الوقت التقريبي</source>
        <translation>Estimated wait</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="68"/>
        <source>تسجيل الدخول</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="76"/>
        <source>مرحباً بك مجدداً في منظومة </source>
        <translation>Welcome back to </translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="89"/>
        <source>رقم الهاتف (+967)</source>
        <translation>Phone number (+967)</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="90"/>
        <source>77xxxxxxx أو‎ 73xxxxxxx</source>
        <translation>77xxxxxxx or 73xxxxxxx</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="102"/>
        <source>كلمة المرور</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="115"/>
        <source>دخول إلى حسابي</source>
        <translation>Sign in to my account</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="161"/>
        <source>الدخول السريع بواسطة Google</source>
        <translation>Quick sign-in with Google</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="173"/>
        <source>ليس لديك حساب بعد؟</source>
        <translation>Don&apos;t have an account yet?</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="178"/>
        <source>إنشاء حساب مريض جديد</source>
        <translation>Create a new patient account</translation>
    </message>
</context>
<context>
    <name>MyAppointmentsScreen</name>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="39"/>
        <source>تم إلغاء الموعد بنجاح</source>
        <translation>The appointment has been cancelled</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="48"/>
        <source>مواعيدي - </source>
        <translation>My appointments - </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="72"/>
        <source>رجوع</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="77"/>
        <source>مواعيدي الطبية</source>
        <translation>My medical appointments</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="89"/>
        <source>القادمة</source>
        <translation>Upcoming</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="89"/>
        <source>المكتملة</source>
        <translation>Completed</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="89"/>
        <source>الملغاة</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="220"/>
        <source>لا توجد مواعيد في هذا القسم حالياً.</source>
        <translation>There are no appointments in this section yet.</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="244"/>
        <source>سجل الدخول لعرض وإدارة مواعيدك الطبية</source>
        <translation>Sign in to view and manage your medical appointments</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="253"/>
        <source>تسجيل الدخول</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="276"/>
        <source>حدث خطأ في تحميل المواعيد: </source>
        <translation>Could not load the appointments: </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="313"/>
        <source>إلغاء الموعد الطبي</source>
        <translation>Cancel appointment</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="322"/>
        <source>هل أنت متأكد من رغبتك في إلغاء موعدك مع د. %1 بتاريخ %2؟</source>
        <translation>Are you sure you want to cancel your appointment with Dr. %1 on %2?</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="333"/>
        <source>تراجع</source>
        <translation>Go back</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="335"/>
        <source>نعم، إلغاء الموعد</source>
        <translation>Yes, cancel the appointment</translation>
    </message>
</context>
<context>
    <name>NotFoundPage</name>
    <message>
        <location filename="../src/app/qml/NotFoundPage.qml" line="14"/>
        <location filename="../src/app/qml/NotFoundPage.qml" line="24"/>
        <source>Page Not Found</source>
        <translation>Page Not Found</translation>
    </message>
    <message>
        <location filename="../src/app/qml/NotFoundPage.qml" line="36"/>
        <source>الرئيسية</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>ProfileScreen</name>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="58"/>
        <source>رجوع</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="64"/>
        <source>الملف الشخصي والحساب</source>
        <translation>Profile and account</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="70"/>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="415"/>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="431"/>
        <source>تسجيل الخروج</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="237"/>
        <source>سجل الدخول لإدارة بياناتك الصحية وملفك الطبي الموحد</source>
        <translation>Sign in to manage your health data and your unified medical record</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="247"/>
        <source>تسجيل الدخول الآن</source>
        <translation>Sign in now</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="383"/>
        <source>الملف الصحي العائلي</source>
        <translation>Family health record</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="384"/>
        <source>إدارة ومتابعة سجلات الأطفال وأفراد الأسرة</source>
        <translation>Manage and follow your children&apos;s and family members&apos; records</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="399"/>
        <source>بطاقة الطوارئ الطبية (ICE)</source>
        <translation>Medical emergency card (ICE)</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="400"/>
        <source>فصيلة الدم وجهات اتصال الطوارئ والحساسية الحرجة</source>
        <translation>Blood type, emergency contacts and critical allergies</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="422"/>
        <source>هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟</source>
        <translation>Are you sure you want to sign out of your account?</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="429"/>
        <source>إلغاء</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="39"/>
        <source>فتح ملف مريض جديد</source>
        <translation>Open a new patient record</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="53"/>
        <source>كلمات المرور غير متطابقة</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="85"/>
        <source>انضم إلى </source>
        <translation>Join </translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="94"/>
        <source>سجل بياناتك للوصول الفوري لنتائج الفحوصات والوصفات الطبية وحجز العيادات</source>
        <translation>Register your details for instant access to your test results and prescriptions, and to book clinic appointments</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="111"/>
        <source>الاسم الأول *</source>
        <translation>First name *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="120"/>
        <source>اللقب / العائلة *</source>
        <translation>Surname / family name *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="129"/>
        <source>رقم الهاتف (+967...) *</source>
        <translation>Phone number (+967...) *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="130"/>
        <source>77xxxxxxx أو‎ 73xxxxxxx</source>
        <translation>77xxxxxxx or 73xxxxxxx</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="139"/>
        <source>الجنس: </source>
        <translation>Gender: </translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="144"/>
        <source>ذكر (Male)</source>
        <translation>Male</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="144"/>
        <source>أنثى (Female)</source>
        <translation>Female</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="174"/>
        <source>كلمة المرور (6 خانات على الأقل) *</source>
        <translation>Password (at least 6 characters) *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="185"/>
        <source>تأكيد كلمة المرور *</source>
        <translation>Confirm password *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="195"/>
        <source>تأكيد وتسجيل الحساب</source>
        <translation>Confirm and create the account</translation>
    </message>
</context>
<context>
    <name>qelora::AuthForms</name>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="10"/>
        <source>يرجى إدخال رقم الهاتف</source>
        <translation>Please enter your phone number</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="12"/>
        <source>يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7</source>
        <translation>Please enter a valid Yemeni phone number starting with 7</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="23"/>
        <source>كلمة المرور لا تقل عن 6 خانات</source>
        <translation>The password must be at least 6 characters</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="28"/>
        <location filename="../src/features/auth/AuthForms.cpp" line="34"/>
        <location filename="../src/features/auth/AuthForms.cpp" line="47"/>
        <source>مطلوب</source>
        <translation>Required</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="36"/>
        <source>رقم يمني غير صحيح (7x-xxxxxxx)</source>
        <translation>Invalid Yemeni number (7x-xxxxxxx)</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="42"/>
        <source>يجب أن لا تقل عن 6 خانات</source>
        <translation>Must be at least 6 characters</translation>
    </message>
</context>
<context>
    <name>qelora::AuthService</name>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="17"/>
        <source>بيانات الدخول غير صحيحة</source>
        <translation>Incorrect sign-in details</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="18"/>
        <source>تعذر إتمام تسجيل الحساب</source>
        <translation>The account registration could not be completed</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="20"/>
        <source>فشلت عملية المصادقة بواسطة Google لدى الخادم</source>
        <translation>The server could not complete the Google authentication</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="21"/>
        <source>فشل الحصول على رمز المصادقة من Google.</source>
        <translation>Could not get an authentication token from Google.</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="22"/>
        <source>خطأ في الدخول بواسطة Google.</source>
        <translation>Signing in with Google failed.</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="23"/>
        <source>خطأ أمان البصمة (ApiException 10): يرجى تسجيل بصمة SHA-1 للـ Keystore في Firebase Console.</source>
        <translation>Fingerprint security error (ApiException 10): please register the Keystore&apos;s SHA-1 fingerprint in the Firebase Console.</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="25"/>
        <source>تعذر حفظ الجلسة على هذا الجهاز.</source>
        <translation>The session could not be saved on this device.</translation>
    </message>
</context>
<context>
    <name>qelora::UserProfile</name>
    <message>
        <location filename="../src/core/session/UserProfile.h" line="51"/>
        <source>مريض قيلورا</source>
        <translation>Qelora patient</translation>
    </message>
</context>
<context>
    <name>qelora::failure_texts</name>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="84"/>
        <source>لا يوجد اتصال بالإنترنت.</source>
        <translation>No internet connection.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="85"/>
        <source>تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم.</source>
        <translation>Could not connect to the Qelora server. Please check your internet connection or the server settings.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="88"/>
        <source>انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.</source>
        <translation>The server took too long to respond. Please try again.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="90"/>
        <source>حدث خطأ في معالجة طلبك لدى الخادم.</source>
        <translation>An error occurred while the server was processing your request.</translation>
    </message>
</context>
</TS>
