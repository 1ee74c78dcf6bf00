<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ar">
<context>
    <name>AppBar</name>
    <message>
        <location filename="../src/core/ui/qml/AppBar.qml" line="28"/>
        <source>رجوع</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="16"/>
        <source>الرئيسية والدليل</source>
        <translation>الرئيسية والدليل</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="16"/>
        <source>الرئيسية</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="17"/>
        <source>مواعيدي الطبية</source>
        <translation>مواعيدي الطبية</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="17"/>
        <source>مواعيدي</source>
        <translation>مواعيدي</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="18"/>
        <source>ملفي الطبي الموحد</source>
        <translation>ملفي الطبي الموحد</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="18"/>
        <source>ملفي الطبي</source>
        <translation>ملفي الطبي</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="19"/>
        <source>المتجر الطبي الموحد</source>
        <translation>المتجر الطبي الموحد</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="19"/>
        <source>المتجر</source>
        <translation>المتجر</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="20"/>
        <source>حسابي والشخصية</source>
        <translation>حسابي والشخصية</translation>
    </message>
    <message>
        <location filename="../src/app/qml/AppShell.qml" line="20"/>
        <source>حسابي</source>
        <translation>حسابي</translation>
    </message>
</context>
<context>
    <name>AppointmentCard</name>
    <message>
        <location filename="../src/features/appointments/qml/AppointmentCard.qml" line="26"/>
        <source>د. </source>
        <translation>د. </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/AppointmentCard.qml" line="117"/>
        <source>سداد الرسوم / السند</source>
        <translation>سداد الرسوم / السند</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/AppointmentCard.qml" line="153"/>
        <source>إلغاء</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/AppointmentCard.qml" line="176"/>
        <source>العيادة الافتراضية</source>
        <translation>العيادة الافتراضية</translation>
    </message>
</context>
<context>
    <name>BookingConfirmationScreen</name>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="88"/>
        <source>تم تأكيد موعدك بنجاح!</source>
        <translation>تم تأكيد موعدك بنجاح!</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="98"/>
        <source>تم تسجيل حجزك في المنظومة الطبية الموحدة لشبكة </source>
        <translation>تم تسجيل حجزك في المنظومة الطبية الموحدة لشبكة </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="130"/>
        <source>رقم الحجز: #</source>
        <translation>رقم الحجز: #</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="140"/>
        <source>الطبيب المعالج:</source>
        <translation>الطبيب المعالج:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="141"/>
        <source>د. </source>
        <translation>د. </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="145"/>
        <source>التاريخ المحدد:</source>
        <translation>التاريخ المحدد:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="150"/>
        <source>الوقت المحجوز:</source>
        <translation>الوقت المحجوز:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="157"/>
        <source>رقم الدور في العيادة:</source>
        <translation>رقم الدور في العيادة:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="164"/>
        <source>سبب الزيارة:</source>
        <translation>سبب الزيارة:</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="174"/>
        <source>يرجى التواجد في العيادة قبل الموعد بـ 15 دقيقة لإجراءات الدخول.</source>
        <translation>يرجى التواجد في العيادة قبل الموعد بـ 15 دقيقة لإجراءات الدخول.</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="187"/>
        <source>عرض مواعيدي الطبية</source>
        <translation>عرض مواعيدي الطبية</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingConfirmationScreen.qml" line="194"/>
        <source>العودة إلى الصفحة الرئيسية</source>
        <translation>العودة إلى الصفحة الرئيسية</translation>
    </message>
</context>
<context>
    <name>BookingScreen</name>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="35"/>
        <source>يرجى إدخال اسم المريض</source>
        <translation>يرجى إدخال اسم المريض</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="40"/>
        <source>يرجى إدخال رقم الهاتف</source>
        <translation>يرجى إدخال رقم الهاتف</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="42"/>
        <source>يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)</source>
        <translation>يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="52"/>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="72"/>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="73"/>
        <source>د. </source>
        <translation>د. </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="117"/>
        <source>يرجى اختيار الطبيب المعالج</source>
        <translation>يرجى اختيار الطبيب المعالج</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="121"/>
        <source>يرجى تحديد وقت الموعد من الأوقات المتاحة</source>
        <translation>يرجى تحديد وقت الموعد من الأوقات المتاحة</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="169"/>
        <source>رجوع</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="174"/>
        <source>حجز موعد عيادة فوري</source>
        <translation>حجز موعد عيادة فوري</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="243"/>
        <source>1. الطبيب المعالج والعيادة *</source>
        <translation>1. الطبيب المعالج والعيادة *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="258"/>
        <source>اختر الاستشاري أو الطبيب المطلوب</source>
        <translation>اختر الاستشاري أو الطبيب المطلوب</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="312"/>
        <source>تعذر تحميل قائمة الأطباء: </source>
        <translation>تعذر تحميل قائمة الأطباء: </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="319"/>
        <source>2. تاريخ الموعد الطبي *</source>
        <translation>2. تاريخ الموعد الطبي *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="348"/>
        <source>3. الأوقات المتاحة للحجز *</source>
        <translation>3. الأوقات المتاحة للحجز *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="353"/>
        <source>يرجى اختيار الطبيب أولاً لعرض مواعيد الدوام</source>
        <translation>يرجى اختيار الطبيب أولاً لعرض مواعيد الدوام</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="368"/>
        <source>تعذر تحميل فترات المواعيد المتاحة</source>
        <translation>تعذر تحميل فترات المواعيد المتاحة</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="377"/>
        <source>لا توجد فترات شاغرة في هذا التاريخ. يرجى اختيار يوم آخر.</source>
        <translation>لا توجد فترات شاغرة في هذا التاريخ. يرجى اختيار يوم آخر.</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="400"/>
        <source>4. بيانات المريض والأعراض *</source>
        <translation>4. بيانات المريض والأعراض *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="415"/>
        <source>سيتم استخدام رقم الهاتف كاسم مستخدم وكلمة مرور للدخول لحسابك الطبي ومتابعة الوصفات والنتائج.</source>
        <translation>سيتم استخدام رقم الهاتف كاسم مستخدم وكلمة مرور للدخول لحسابك الطبي ومتابعة الوصفات والنتائج.</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="426"/>
        <source>اسم المريض بالكامل *</source>
        <translation>اسم المريض بالكامل *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="435"/>
        <source>رقم الهاتف (7xxxxxxxx) *</source>
        <translation>رقم الهاتف (7xxxxxxxx) *</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="436"/>
        <source>مثال: 774234456</source>
        <translation>مثال: 774234456</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="446"/>
        <source>💡 اسم المستخدِم وكلمة المرور للدخول للحساب هما رقم هاتفك (مثال: 774234456).</source>
        <translation>💡 اسم المستخدِم وكلمة المرور للدخول للحساب هما رقم هاتفك (مثال: 774234456).</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="460"/>
        <source>الشكوى الرئيسية والأعراض (اختياري)</source>
        <translation>الشكوى الرئيسية والأعراض (اختياري)</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="481"/>
        <source>اكتب وصفاً مختصراً للأعراض أو سبب الزيارة...</source>
        <translation>اكتب وصفاً مختصراً للأعراض أو سبب الزيارة...</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/BookingScreen.qml" line="498"/>
        <source>تأكيد وحفظ الحجز الطبي</source>
        <translation>تأكيد وحفظ الحجز الطبي</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="76"/>
        <source>اختر تاريخ الموعد</source>
        <translation>اختر تاريخ الموعد</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="107"/>
        <source>الشهر السابق</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="123"/>
        <source>الشهر التالي</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="196"/>
        <source>إلغاء</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/DatePickerDialog.qml" line="203"/>
        <source>موافق</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>DoctorCard</name>
    <message>
        <location filename="../src/features/doctors/qml/DoctorCard.qml" line="136"/>
        <source>موثق</source>
        <translation>موثق</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorCard.qml" line="219"/>
        <source>خبرة +%1 سنوات</source>
        <translation>خبرة +%1 سنوات</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorCard.qml" line="248"/>
        <source>الملف الطبي</source>
        <translation>الملف الطبي</translation>
    </message>
</context>
<context>
    <name>DoctorDirectorySection</name>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="39"/>
        <source>دليل الأطباء والاستشاريين</source>
        <translation>دليل الأطباء والاستشاريين</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="63"/>
        <source>معتمدون رسمياً</source>
        <translation>معتمدون رسمياً</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="96"/>
        <source>ابحث بالاسم، التخصص الدقيق، أو العيادة...</source>
        <translation>ابحث بالاسم، التخصص الدقيق، أو العيادة...</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="116"/>
        <source>مسح</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="186"/>
        <source>جاري جلب قائمة الأطباء...</source>
        <translation>جاري جلب قائمة الأطباء...</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="209"/>
        <source>تعذر تحميل الدليل: </source>
        <translation>تعذر تحميل الدليل: </translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="220"/>
        <source>إعادة المحاولة</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="241"/>
        <source>لم نجد أطباء يطابقون خيارات البحث.</source>
        <translation>لم نجد أطباء يطابقون خيارات البحث.</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorDirectorySection.qml" line="250"/>
        <source>يرجى تجربة البحث باسم آخر أو اختيار تخصص مختلف.</source>
        <translation>يرجى تجربة البحث باسم آخر أو اختيار تخصص مختلف.</translation>
    </message>
</context>
<context>
    <name>DoctorProfileScreen</name>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="30"/>
        <source>استشاري معتمد لدى المنظومة الصحية الموحدة للرعاية الطبية.</source>
        <translation>استشاري معتمد لدى المنظومة الصحية الموحدة للرعاية الطبية.</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="55"/>
        <source>رجوع</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="62"/>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="308"/>
        <source>د. </source>
        <translation>د. </translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="69"/>
        <source>الملف الطبي</source>
        <translation>الملف الطبي</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="69"/>
        <source>جاري التحميل...</source>
        <translation>جاري التحميل...</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="80"/>
        <source>اتصال بالعيادة</source>
        <translation>اتصال بالعيادة</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="100"/>
        <source>جاري جلب الملف الطبي...</source>
        <translation>جاري جلب الملف الطبي...</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="123"/>
        <source>تعذر تحميل بيانات الطبيب: </source>
        <translation>تعذر تحميل بيانات الطبيب: </translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="134"/>
        <source>إعادة المحاولة</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="359"/>
        <source>التقييم</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="365"/>
        <source> سنة</source>
        <translation> سنة</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="366"/>
        <source>الخبرة</source>
        <translation>الخبرة</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="373"/>
        <source>رسوم الكشف</source>
        <translation>رسوم الكشف</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="392"/>
        <source>السيرة المهنية والشهادات</source>
        <translation>السيرة المهنية والشهادات</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="397"/>
        <source>عربي</source>
        <translation>عربي</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="442"/>
        <source>مواعيد الدوام والعيادة</source>
        <translation>مواعيد الدوام والعيادة</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="487"/>
        <source>اتصال مباشر</source>
        <translation>اتصال مباشر</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="544"/>
        <source>الدوام المسائي الاعتيادي: السبت إلى الخميس من 5:00 م حتى 10:00 م</source>
        <translation>الدوام المسائي الاعتيادي: السبت إلى الخميس من 5:00 م حتى 10:00 م</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="570"/>
        <source>رسوم الكشف:</source>
        <translation>رسوم الكشف:</translation>
    </message>
    <message>
        <location filename="../src/features/doctors/qml/DoctorProfileScreen.qml" line="585"/>
        <source>حجز موعد فوري بالعيادة</source>
        <translation>حجز موعد فوري بالعيادة</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="29"/>
        <source>حجز موعد</source>
        <translation>حجز موعد</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="30"/>
        <source>ملفي الموحد</source>
        <translation>ملفي الموحد</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="31"/>
        <source>المتجر الطبي</source>
        <translation>المتجر الطبي</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="32"/>
        <source>توصيل</source>
        <translation>توصيل</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="33"/>
        <source>الملف العائلي</source>
        <translation>الملف العائلي</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="34"/>
        <source>منبه الأدوية</source>
        <translation>منبه الأدوية</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="35"/>
        <source>المؤشرات</source>
        <translation>المؤشرات</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="36"/>
        <source>التطعيمات</source>
        <translation>التطعيمات</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="37"/>
        <source>طوارئ ICE</source>
        <translation>طوارئ ICE</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="111"/>
        <source>بطاقة الطوارئ الطبية</source>
        <translation>بطاقة الطوارئ الطبية</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="141"/>
        <source>دخول</source>
        <translation>دخول</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="259"/>
        <source>ضيفنا العزيز</source>
        <translation>ضيفنا العزيز</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="284"/>
        <source>الخدمات الطبية المباشرة</source>
        <translation>الخدمات الطبية المباشرة</translation>
    </message>
    <message>
        <location filename="../src/features/home/qml/HomeScreen.qml" line="294"/>
        <source>الأدلة الطبية</source>
        <translation>الأدلة الطبية</translation>
    </message>
</context>
<context>
    <name>LiveQueueCard</name>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="24"/>
        <source>%1 مرضى</source>
        <translation>%1 مرضى</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="25"/>
        <source>%1 دقيقة</source>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="69"/>
        <source>العيادة</source>
        <translation>العيادة</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="100"/>
        <source>دورك الحالي</source>
        <translation>دورك الحالي</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="101"/>
        <source>يُعاين الآن</source>
        <translation>يُعاين الآن</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="102"/>
        <source>أمامك بالانتظار</source>
        <translation>أمامك بالانتظار</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/LiveQueueCard.qml" line="103"/>
        <source>الوقت التقريبي</source>
        <translation>الوقت التقريبي</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="68"/>
        <source>تسجيل الدخول</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="76"/>
        <source>مرحباً بك مجدداً في منظومة </source>
        <translation>مرحباً بك مجدداً في منظومة </translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="89"/>
        <source>رقم الهاتف (+967)</source>
        <translation>رقم الهاتف (+967)</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="90"/>
        <source>77xxxxxxx أو‎ 73xxxxxxx</source>
        <translation>77xxxxxxx أو‎ 73xxxxxxx</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="102"/>
        <source>كلمة المرور</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="115"/>
        <source>دخول إلى حسابي</source>
        <translation>دخول إلى حسابي</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="161"/>
        <source>الدخول السريع بواسطة Google</source>
        <translation>الدخول السريع بواسطة Google</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="173"/>
        <source>ليس لديك حساب بعد؟</source>
        <translation>ليس لديك حساب بعد؟</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/LoginScreen.qml" line="178"/>
        <source>إنشاء حساب مريض جديد</source>
        <translation>إنشاء حساب مريض جديد</translation>
    </message>
</context>
<context>
    <name>MyAppointmentsScreen</name>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="39"/>
        <source>تم إلغاء الموعد بنجاح</source>
        <translation>تم إلغاء الموعد بنجاح</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="48"/>
        <source>مواعيدي - </source>
        <translation>مواعيدي - </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="72"/>
        <source>رجوع</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="77"/>
        <source>مواعيدي الطبية</source>
        <translation>مواعيدي الطبية</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="89"/>
        <source>القادمة</source>
        <translation>القادمة</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="89"/>
        <source>المكتملة</source>
        <translation>المكتملة</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="89"/>
        <source>الملغاة</source>
        <translation>الملغاة</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="220"/>
        <source>لا توجد مواعيد في هذا القسم حالياً.</source>
        <translation>لا توجد مواعيد في هذا القسم حالياً.</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="244"/>
        <source>سجل الدخول لعرض وإدارة مواعيدك الطبية</source>
        <translation>سجل الدخول لعرض وإدارة مواعيدك الطبية</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="253"/>
        <source>تسجيل الدخول</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="276"/>
        <source>حدث خطأ في تحميل المواعيد: </source>
        <translation>حدث خطأ في تحميل المواعيد: </translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="313"/>
        <source>إلغاء الموعد الطبي</source>
        <translation>إلغاء الموعد الطبي</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="322"/>
        <source>هل أنت متأكد من رغبتك في إلغاء موعدك مع د. %1 بتاريخ %2؟</source>
        <translation>هل أنت متأكد من رغبتك في إلغاء موعدك مع د. %1 بتاريخ %2؟</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="333"/>
        <source>تراجع</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <location filename="../src/features/appointments/qml/MyAppointmentsScreen.qml" line="335"/>
        <source>نعم، إلغاء الموعد</source>
        <translation>نعم، إلغاء الموعد</translation>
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
        <translation>الرئيسية</translation>
    </message>
</context>
<context>
    <name>ProfileScreen</name>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="58"/>
        <source>رجوع</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="64"/>
        <source>الملف الشخصي والحساب</source>
        <translation>الملف الشخصي والحساب</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="70"/>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="415"/>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="431"/>
        <source>تسجيل الخروج</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="237"/>
        <source>سجل الدخول لإدارة بياناتك الصحية وملفك الطبي الموحد</source>
        <translation>سجل الدخول لإدارة بياناتك الصحية وملفك الطبي الموحد</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="247"/>
        <source>تسجيل الدخول الآن</source>
        <translation>تسجيل الدخول الآن</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="383"/>
        <source>الملف الصحي العائلي</source>
        <translation>الملف الصحي العائلي</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="384"/>
        <source>إدارة ومتابعة سجلات الأطفال وأفراد الأسرة</source>
        <translation>إدارة ومتابعة سجلات الأطفال وأفراد الأسرة</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="399"/>
        <source>بطاقة الطوارئ الطبية (ICE)</source>
        <translation>بطاقة الطوارئ الطبية (ICE)</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="400"/>
        <source>فصيلة الدم وجهات اتصال الطوارئ والحساسية الحرجة</source>
        <translation>فصيلة الدم وجهات اتصال الطوارئ والحساسية الحرجة</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="422"/>
        <source>هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟</source>
        <translation>هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟</translation>
    </message>
    <message>
        <location filename="../src/features/profile/qml/ProfileScreen.qml" line="429"/>
        <source>إلغاء</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="39"/>
        <source>فتح ملف مريض جديد</source>
        <translation>فتح ملف مريض جديد</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="53"/>
        <source>كلمات المرور غير متطابقة</source>
        <translation>كلمات المرور غير متطابقة</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="85"/>
        <source>انضم إلى </source>
        <translation>انضم إلى </translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="94"/>
        <source>سجل بياناتك للوصول الفوري لنتائج الفحوصات والوصفات الطبية وحجز العيادات</source>
        <translation>سجل بياناتك للوصول الفوري لنتائج الفحوصات والوصفات الطبية وحجز العيادات</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="111"/>
        <source>الاسم الأول *</source>
        <translation>الاسم الأول *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="120"/>
        <source>اللقب / العائلة *</source>
        <translation>اللقب / العائلة *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="129"/>
        <source>رقم الهاتف (+967...) *</source>
        <translation>رقم الهاتف (+967...) *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="130"/>
        <source>77xxxxxxx أو‎ 73xxxxxxx</source>
        <translation>77xxxxxxx أو‎ 73xxxxxxx</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="139"/>
        <source>الجنس: </source>
        <translation>الجنس: </translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="144"/>
        <source>ذكر (Male)</source>
        <translation>ذكر (Male)</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="144"/>
        <source>أنثى (Female)</source>
        <translation>أنثى (Female)</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="174"/>
        <source>كلمة المرور (6 خانات على الأقل) *</source>
        <translation>كلمة المرور (6 خانات على الأقل) *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="185"/>
        <source>تأكيد كلمة المرور *</source>
        <translation>تأكيد كلمة المرور *</translation>
    </message>
    <message>
        <location filename="../src/features/auth/qml/RegisterScreen.qml" line="195"/>
        <source>تأكيد وتسجيل الحساب</source>
        <translation>تأكيد وتسجيل الحساب</translation>
    </message>
</context>
<context>
    <name>qelora::AuthForms</name>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="10"/>
        <source>يرجى إدخال رقم الهاتف</source>
        <translation>يرجى إدخال رقم الهاتف</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="12"/>
        <source>يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7</source>
        <translation>يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="23"/>
        <source>كلمة المرور لا تقل عن 6 خانات</source>
        <translation>كلمة المرور لا تقل عن 6 خانات</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="28"/>
        <location filename="../src/features/auth/AuthForms.cpp" line="34"/>
        <location filename="../src/features/auth/AuthForms.cpp" line="47"/>
        <source>مطلوب</source>
        <translation>مطلوب</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="36"/>
        <source>رقم يمني غير صحيح (7x-xxxxxxx)</source>
        <translation>رقم يمني غير صحيح (7x-xxxxxxx)</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="42"/>
        <source>يجب أن لا تقل عن 6 خانات</source>
        <translation>يجب أن لا تقل عن 6 خانات</translation>
    </message>
</context>
<context>
    <name>qelora::AuthService</name>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="17"/>
        <source>بيانات الدخول غير صحيحة</source>
        <translation>بيانات الدخول غير صحيحة</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="18"/>
        <source>تعذر إتمام تسجيل الحساب</source>
        <translation>تعذر إتمام تسجيل الحساب</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="20"/>
        <source>فشلت عملية المصادقة بواسطة Google لدى الخادم</source>
        <translation>فشلت عملية المصادقة بواسطة Google لدى الخادم</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="21"/>
        <source>فشل الحصول على رمز المصادقة من Google.</source>
        <translation>فشل الحصول على رمز المصادقة من Google.</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="22"/>
        <source>خطأ في الدخول بواسطة Google.</source>
        <translation>خطأ في الدخول بواسطة Google.</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="23"/>
        <source>خطأ أمان البصمة (ApiException 10): يرجى تسجيل بصمة SHA-1 للـ Keystore في Firebase Console.</source>
        <translation>خطأ أمان البصمة (ApiException 10): يرجى تسجيل بصمة SHA-1 للـ Keystore في Firebase Console.</translation>
    </message>
    <message>
        <location filename="../src/core/session/AuthService.cpp" line="25"/>
        <source>تعذر حفظ الجلسة على هذا الجهاز.</source>
        <translation>تعذر حفظ الجلسة على هذا الجهاز.</translation>
    </message>
</context>
<context>
    <name>qelora::UserProfile</name>
    <message>
        <location filename="../src/core/session/UserProfile.h" line="51"/>
        <source>مريض قيلورا</source>
        <translation>مريض قيلورا</translation>
    </message>
</context>
<context>
    <name>qelora::failure_texts</name>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="84"/>
        <source>لا يوجد اتصال بالإنترنت.</source>
        <translation>لا يوجد اتصال بالإنترنت.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="85"/>
        <source>تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم.</source>
        <translation>تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="88"/>
        <source>انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.</source>
        <translation>انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="90"/>
        <source>حدث خطأ في معالجة طلبك لدى الخادم.</source>
        <translation>حدث خطأ في معالجة طلبك لدى الخادم.</translation>
    </message>
</context>
</TS>
