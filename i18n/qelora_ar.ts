<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ar">
<context>
    <name>AppBar</name>
    <message>
        <source>رجوع</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>الرئيسية والدليل</source>
        <translation>الرئيسية والدليل</translation>
    </message>
    <message>
        <source>الرئيسية</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>مواعيدي الطبية</source>
        <translation>مواعيدي الطبية</translation>
    </message>
    <message>
        <source>مواعيدي</source>
        <translation>مواعيدي</translation>
    </message>
    <message>
        <source>ملفي الطبي الموحد</source>
        <translation>ملفي الطبي الموحد</translation>
    </message>
    <message>
        <source>ملفي الطبي</source>
        <translation>ملفي الطبي</translation>
    </message>
    <message>
        <source>المتجر الطبي الموحد</source>
        <translation>المتجر الطبي الموحد</translation>
    </message>
    <message>
        <source>المتجر</source>
        <translation>المتجر</translation>
    </message>
    <message>
        <source>حسابي والشخصية</source>
        <translation>حسابي والشخصية</translation>
    </message>
    <message>
        <source>حسابي</source>
        <translation>حسابي</translation>
    </message>
</context>
<context>
    <name>AppointmentCard</name>
    <message>
        <source>د. </source>
        <translation>د. </translation>
    </message>
    <message>
        <source>سداد الرسوم / السند</source>
        <translation>سداد الرسوم / السند</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>العيادة الافتراضية</source>
        <translation>العيادة الافتراضية</translation>
    </message>
    <message>
        <source>إلغاء الموعد</source>
        <translation>إلغاء الموعد</translation>
    </message>
    <message>
        <source>موعد مع د. %1</source>
        <translation>موعد مع د. %1</translation>
    </message>
    <message>
        <source>الحالة: %1، التاريخ %2، الساعة %3</source>
        <translation>الحالة: %1، التاريخ %2، الساعة %3</translation>
    </message>
    <message>
        <source>الحالة: %1</source>
        <translation>الحالة: %1</translation>
    </message>
</context>
<context>
    <name>AppointmentList</name>
    <message>
        <source>لا توجد مواعيد في هذا القسم حالياً.</source>
        <translation>لا توجد مواعيد في هذا القسم حالياً.</translation>
    </message>
</context>
<context>
    <name>Avatar</name>
    <message>
        <source>صورة %1</source>
        <translation>صورة %1</translation>
    </message>
    <message>
        <source>الصورة الشخصية</source>
        <translation>الصورة الشخصية</translation>
    </message>
</context>
<context>
    <name>BookingConfirmationScreen</name>
    <message>
        <source>تم تأكيد موعدك بنجاح!</source>
        <translation>تم تأكيد موعدك بنجاح!</translation>
    </message>
    <message>
        <source>تم تسجيل حجزك في المنظومة الطبية الموحدة لشبكة </source>
        <translation>تم تسجيل حجزك في المنظومة الطبية الموحدة لشبكة </translation>
    </message>
    <message>
        <source>رقم الحجز: #</source>
        <translation>رقم الحجز: #</translation>
    </message>
    <message>
        <source>الطبيب المعالج:</source>
        <translation>الطبيب المعالج:</translation>
    </message>
    <message>
        <source>د. </source>
        <translation>د. </translation>
    </message>
    <message>
        <source>التاريخ المحدد:</source>
        <translation>التاريخ المحدد:</translation>
    </message>
    <message>
        <source>الوقت المحجوز:</source>
        <translation>الوقت المحجوز:</translation>
    </message>
    <message>
        <source>رقم الدور في العيادة:</source>
        <translation>رقم الدور في العيادة:</translation>
    </message>
    <message>
        <source>سبب الزيارة:</source>
        <translation>سبب الزيارة:</translation>
    </message>
    <message>
        <source>يرجى التواجد في العيادة قبل الموعد بـ 15 دقيقة لإجراءات الدخول.</source>
        <translation>يرجى التواجد في العيادة قبل الموعد بـ 15 دقيقة لإجراءات الدخول.</translation>
    </message>
    <message>
        <source>عرض مواعيدي الطبية</source>
        <translation>عرض مواعيدي الطبية</translation>
    </message>
    <message>
        <source>العودة إلى الصفحة الرئيسية</source>
        <translation>العودة إلى الصفحة الرئيسية</translation>
    </message>
</context>
<context>
    <name>BookingDateTile</name>
    <message>
        <source>تاريخ الموعد: %1</source>
        <translation>تاريخ الموعد: %1</translation>
    </message>
</context>
<context>
    <name>BookingDoctorBox</name>
    <message>
        <source>اختر الاستشاري أو الطبيب المطلوب</source>
        <translation>اختر الاستشاري أو الطبيب المطلوب</translation>
    </message>
    <message>
        <source>د. </source>
        <translation>د. </translation>
    </message>
    <message>
        <source>تعذر تحميل قائمة الأطباء: </source>
        <translation>تعذر تحميل قائمة الأطباء: </translation>
    </message>
</context>
<context>
    <name>BookingFreeTimes</name>
    <message>
        <source>يرجى اختيار الطبيب أولاً لعرض مواعيد الدوام</source>
        <translation>يرجى اختيار الطبيب أولاً لعرض مواعيد الدوام</translation>
    </message>
    <message>
        <source>جارٍ التحميل</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>تعذر تحميل فترات المواعيد المتاحة</source>
        <translation>تعذر تحميل فترات المواعيد المتاحة</translation>
    </message>
    <message>
        <source>لا توجد فترات شاغرة في هذا التاريخ. يرجى اختيار يوم آخر.</source>
        <translation>لا توجد فترات شاغرة في هذا التاريخ. يرجى اختيار يوم آخر.</translation>
    </message>
</context>
<context>
    <name>BookingPatientFields</name>
    <message>
        <source>سيتم استخدام رقم الهاتف كاسم مستخدم وكلمة مرور للدخول لحسابك الطبي ومتابعة الوصفات والنتائج.</source>
        <translation>سيتم استخدام رقم الهاتف كاسم مستخدم وكلمة مرور للدخول لحسابك الطبي ومتابعة الوصفات والنتائج.</translation>
    </message>
    <message>
        <source>اسم المريض بالكامل *</source>
        <translation>اسم المريض بالكامل *</translation>
    </message>
    <message>
        <source>رقم الهاتف (7xxxxxxxx) *</source>
        <translation>رقم الهاتف (7xxxxxxxx) *</translation>
    </message>
    <message>
        <source>مثال: 774234456</source>
        <translation>مثال: 774234456</translation>
    </message>
    <message>
        <source>💡 اسم المستخدِم وكلمة المرور للدخول للحساب هما رقم هاتفك (مثال: 774234456).</source>
        <translation>💡 اسم المستخدِم وكلمة المرور للدخول للحساب هما رقم هاتفك (مثال: 774234456).</translation>
    </message>
    <message>
        <source>الشكوى الرئيسية والأعراض (اختياري)</source>
        <translation>الشكوى الرئيسية والأعراض (اختياري)</translation>
    </message>
    <message>
        <source>اكتب وصفاً مختصراً للأعراض أو سبب الزيارة...</source>
        <translation>اكتب وصفاً مختصراً للأعراض أو سبب الزيارة...</translation>
    </message>
</context>
<context>
    <name>BookingScreen</name>
    <message>
        <source>حجز موعد عيادة فوري</source>
        <translation>حجز موعد عيادة فوري</translation>
    </message>
    <message>
        <source>1. الطبيب المعالج والعيادة *</source>
        <translation>1. الطبيب المعالج والعيادة *</translation>
    </message>
    <message>
        <source>2. تاريخ الموعد الطبي *</source>
        <translation>2. تاريخ الموعد الطبي *</translation>
    </message>
    <message>
        <source>3. الأوقات المتاحة للحجز *</source>
        <translation>3. الأوقات المتاحة للحجز *</translation>
    </message>
    <message>
        <source>4. بيانات المريض والأعراض *</source>
        <translation>4. بيانات المريض والأعراض *</translation>
    </message>
    <message>
        <source>تأكيد وحفظ الحجز الطبي</source>
        <translation>تأكيد وحفظ الحجز الطبي</translation>
    </message>
</context>
<context>
    <name>BookingTimeChip</name>
    <message>
        <source>الساعة %1</source>
        <translation>الساعة %1</translation>
    </message>
</context>
<context>
    <name>BrandLogo</name>
    <message>
        <source>شعار %1</source>
        <translation>شعار %1</translation>
    </message>
    <message>
        <source>الشعار</source>
        <translation>الشعار</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>إلغاء</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>اختر تاريخ الموعد</source>
        <translation>اختر تاريخ الموعد</translation>
    </message>
    <message>
        <source>الشهر السابق</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>الشهر التالي</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>موافق</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>DatePickerMonthGrid</name>
    <message>
        <source>محدد</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>اليوم</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>غير متاح</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>DirectoryHeader</name>
    <message>
        <source>دليل الأطباء والاستشاريين</source>
        <translation>دليل الأطباء والاستشاريين</translation>
    </message>
    <message>
        <source>معتمدون رسمياً</source>
        <translation>معتمدون رسمياً</translation>
    </message>
    <message>
        <source>ابحث بالاسم، التخصص الدقيق، أو العيادة...</source>
        <translation>ابحث بالاسم، التخصص الدقيق، أو العيادة...</translation>
    </message>
    <message>
        <source>البحث عن طبيب</source>
        <translation>البحث عن طبيب</translation>
    </message>
    <message>
        <source>مسح البحث</source>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>تخصص: %1</source>
        <translation>تخصص: %1</translation>
    </message>
</context>
<context>
    <name>DirectoryStates</name>
    <message>
        <source>جاري جلب قائمة الأطباء...</source>
        <translation>جاري جلب قائمة الأطباء...</translation>
    </message>
    <message>
        <source>تعذر تحميل الدليل: </source>
        <translation>تعذر تحميل الدليل: </translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>لم نجد أطباء يطابقون خيارات البحث.</source>
        <translation>لم نجد أطباء يطابقون خيارات البحث.</translation>
    </message>
    <message>
        <source>يرجى تجربة البحث باسم آخر أو اختيار تخصص مختلف.</source>
        <translation>يرجى تجربة البحث باسم آخر أو اختيار تخصص مختلف.</translation>
    </message>
</context>
<context>
    <name>DoctorCard</name>
    <message>
        <source>التقييم %1</source>
        <translation>التقييم %1</translation>
    </message>
    <message>
        <source>خبرة +%1 سنوات</source>
        <translation>خبرة +%1 سنوات</translation>
    </message>
    <message>
        <source>رسوم الكشف %1 ريال</source>
        <translation>رسوم الكشف %1 ريال</translation>
    </message>
</context>
<context>
    <name>DoctorCardBody</name>
    <message>
        <source>موثق</source>
        <translation>موثق</translation>
    </message>
    <message>
        <source>خبرة +%1 سنوات</source>
        <translation>خبرة +%1 سنوات</translation>
    </message>
    <message>
        <source>الملف الطبي</source>
        <translation>الملف الطبي</translation>
    </message>
</context>
<context>
    <name>DoctorDirectorySection</name>
    <message>
        <source>جارٍ التحميل</source>
        <translation>جارٍ التحميل</translation>
    </message>
</context>
<context>
    <name>DoctorPicture</name>
    <message>
        <source>صورة الطبيب، متاح</source>
        <translation>صورة الطبيب، متاح</translation>
    </message>
</context>
<context>
    <name>DoctorProfileScreen</name>
    <message>
        <source>د. </source>
        <translation>د. </translation>
    </message>
    <message>
        <source>الملف الطبي</source>
        <translation>الملف الطبي</translation>
    </message>
    <message>
        <source>جاري التحميل...</source>
        <translation>جاري التحميل...</translation>
    </message>
    <message>
        <source>اتصال بالعيادة</source>
        <translation>اتصال بالعيادة</translation>
    </message>
    <message>
        <source>جاري جلب الملف الطبي...</source>
        <translation>جاري جلب الملف الطبي...</translation>
    </message>
    <message>
        <source>تعذر تحميل بيانات الطبيب: </source>
        <translation>تعذر تحميل بيانات الطبيب: </translation>
    </message>
</context>
<context>
    <name>GoogleSignInButton</name>
    <message>
        <source>الدخول السريع بواسطة Google</source>
        <translation>الدخول السريع بواسطة Google</translation>
    </message>
</context>
<context>
    <name>GradientButton</name>
    <message>
        <source>جارٍ التنفيذ</source>
        <translation>جارٍ التنفيذ</translation>
    </message>
</context>
<context>
    <name>HomeAppBar</name>
    <message>
        <source>بطاقة الطوارئ الطبية</source>
        <translation>بطاقة الطوارئ الطبية</translation>
    </message>
    <message>
        <source>حسابي</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>دخول</source>
        <translation>دخول</translation>
    </message>
    <message>
        <source>حسابي: %1</source>
        <translation>حسابي: %1</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>الخدمات الطبية المباشرة</source>
        <translation>الخدمات الطبية المباشرة</translation>
    </message>
    <message>
        <source>الأدلة الطبية</source>
        <translation>الأدلة الطبية</translation>
    </message>
</context>
<context>
    <name>LiveQueueCard</name>
    <message>
        <source>%1 مرضى</source>
        <translation>%1 مرضى</translation>
    </message>
    <message>
        <source>%1 دقيقة</source>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <source>العيادة</source>
        <translation>العيادة</translation>
    </message>
    <message>
        <source>دورك الحالي</source>
        <translation>دورك الحالي</translation>
    </message>
    <message>
        <source>يُعاين الآن</source>
        <translation>يُعاين الآن</translation>
    </message>
    <message>
        <source>أمامك بالانتظار</source>
        <translation>أمامك بالانتظار</translation>
    </message>
    <message>
        <source>الوقت التقريبي</source>
        <translation>الوقت التقريبي</translation>
    </message>
    <message>
        <source>طابور العيادة اليوم</source>
        <translation>طابور العيادة اليوم</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>تعذر التحميل</source>
        <translation>تعذر التحميل</translation>
    </message>
    <message>
        <source>جارٍ التحميل</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>تسجيل الدخول</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>مرحباً بك مجدداً في منظومة </source>
        <translation>مرحباً بك مجدداً في منظومة </translation>
    </message>
    <message>
        <source>رقم الهاتف (+967)</source>
        <translation>رقم الهاتف (+967)</translation>
    </message>
    <message>
        <source>77xxxxxxx أو‎ 73xxxxxxx</source>
        <translation>77xxxxxxx أو‎ 73xxxxxxx</translation>
    </message>
    <message>
        <source>كلمة المرور</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>دخول إلى حسابي</source>
        <translation>دخول إلى حسابي</translation>
    </message>
    <message>
        <source>ليس لديك حساب بعد؟</source>
        <translation>ليس لديك حساب بعد؟</translation>
    </message>
    <message>
        <source>إنشاء حساب مريض جديد</source>
        <translation>إنشاء حساب مريض جديد</translation>
    </message>
    <message>
        <source>إظهار كلمة المرور</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>إخفاء كلمة المرور</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
</context>
<context>
    <name>MyAppointmentsScreen</name>
    <message>
        <source>تم إلغاء الموعد بنجاح</source>
        <translation>تم إلغاء الموعد بنجاح</translation>
    </message>
    <message>
        <source>مواعيدي - </source>
        <translation>مواعيدي - </translation>
    </message>
    <message>
        <source>مواعيدي الطبية</source>
        <translation>مواعيدي الطبية</translation>
    </message>
    <message>
        <source>القادمة</source>
        <translation>القادمة</translation>
    </message>
    <message>
        <source>المكتملة</source>
        <translation>المكتملة</translation>
    </message>
    <message>
        <source>الملغاة</source>
        <translation>الملغاة</translation>
    </message>
    <message>
        <source>سجل الدخول لعرض وإدارة مواعيدك الطبية</source>
        <translation>سجل الدخول لعرض وإدارة مواعيدك الطبية</translation>
    </message>
    <message>
        <source>حدث خطأ في تحميل المواعيد: </source>
        <translation>حدث خطأ في تحميل المواعيد: </translation>
    </message>
    <message>
        <source>إلغاء الموعد الطبي</source>
        <translation>إلغاء الموعد الطبي</translation>
    </message>
    <message>
        <source>هل أنت متأكد من رغبتك في إلغاء موعدك مع د. %1 بتاريخ %2؟</source>
        <translation>هل أنت متأكد من رغبتك في إلغاء موعدك مع د. %1 بتاريخ %2؟</translation>
    </message>
    <message>
        <source>تراجع</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>نعم، إلغاء الموعد</source>
        <translation>نعم، إلغاء الموعد</translation>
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
        <translation>الرئيسية</translation>
    </message>
</context>
<context>
    <name>PageScrollBar</name>
    <message>
        <source>شريط التمرير</source>
        <translation>شريط التمرير</translation>
    </message>
</context>
<context>
    <name>PrimaryButton</name>
    <message>
        <source>جارٍ التنفيذ</source>
        <translation>جارٍ التنفيذ</translation>
    </message>
</context>
<context>
    <name>ProfileAvatar</name>
    <message>
        <source>صورة %1</source>
        <translation>صورة %1</translation>
    </message>
    <message>
        <source>الصورة الشخصية</source>
        <translation>الصورة الشخصية</translation>
    </message>
</context>
<context>
    <name>ProfileBiographyCard</name>
    <message>
        <source>السيرة المهنية والشهادات</source>
        <translation>السيرة المهنية والشهادات</translation>
    </message>
    <message>
        <source>عربي</source>
        <translation>عربي</translation>
    </message>
    <message>
        <source>الإنجليزية</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>استشاري معتمد لدى المنظومة الصحية الموحدة للرعاية الطبية.</source>
        <translation>استشاري معتمد لدى المنظومة الصحية الموحدة للرعاية الطبية.</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>ProfileBookingBar</name>
    <message>
        <source>رسوم الكشف:</source>
        <translation>رسوم الكشف:</translation>
    </message>
    <message>
        <source>حجز موعد فوري بالعيادة</source>
        <translation>حجز موعد فوري بالعيادة</translation>
    </message>
</context>
<context>
    <name>ProfileHeader</name>
    <message>
        <source>د. </source>
        <translation>د. </translation>
    </message>
    <message>
        <source>التقييم</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source> سنة</source>
        <translation> سنة</translation>
    </message>
    <message>
        <source>الخبرة</source>
        <translation>الخبرة</translation>
    </message>
    <message>
        <source>رسوم الكشف</source>
        <translation>رسوم الكشف</translation>
    </message>
    <message>
        <source>صورة د. %1</source>
        <translation>صورة د. %1</translation>
    </message>
    <message>
        <source>طبيب موثق</source>
        <translation>طبيب موثق</translation>
    </message>
</context>
<context>
    <name>ProfileHoursCard</name>
    <message>
        <source>مواعيد الدوام والعيادة</source>
        <translation>مواعيد الدوام والعيادة</translation>
    </message>
    <message>
        <source>اتصال مباشر</source>
        <translation>اتصال مباشر</translation>
    </message>
    <message>
        <source>الدوام المسائي الاعتيادي: السبت إلى الخميس من 5:00 م حتى 10:00 م</source>
        <translation>الدوام المسائي الاعتيادي: السبت إلى الخميس من 5:00 م حتى 10:00 م</translation>
    </message>
</context>
<context>
    <name>ProfileScreen</name>
    <message>
        <source>الملف الشخصي والحساب</source>
        <translation>الملف الشخصي والحساب</translation>
    </message>
    <message>
        <source>تسجيل الخروج</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>سجل الدخول لإدارة بياناتك الصحية وملفك الطبي الموحد</source>
        <translation>سجل الدخول لإدارة بياناتك الصحية وملفك الطبي الموحد</translation>
    </message>
    <message>
        <source>تسجيل الدخول الآن</source>
        <translation>تسجيل الدخول الآن</translation>
    </message>
    <message>
        <source>الملف الصحي العائلي</source>
        <translation>الملف الصحي العائلي</translation>
    </message>
    <message>
        <source>إدارة ومتابعة سجلات الأطفال وأفراد الأسرة</source>
        <translation>إدارة ومتابعة سجلات الأطفال وأفراد الأسرة</translation>
    </message>
    <message>
        <source>بطاقة الطوارئ الطبية (ICE)</source>
        <translation>بطاقة الطوارئ الطبية (ICE)</translation>
    </message>
    <message>
        <source>فصيلة الدم وجهات اتصال الطوارئ والحساسية الحرجة</source>
        <translation>فصيلة الدم وجهات اتصال الطوارئ والحساسية الحرجة</translation>
    </message>
    <message>
        <source>هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟</source>
        <translation>هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>فتح ملف مريض جديد</source>
        <translation>فتح ملف مريض جديد</translation>
    </message>
    <message>
        <source>انضم إلى </source>
        <translation>انضم إلى </translation>
    </message>
    <message>
        <source>سجل بياناتك للوصول الفوري لنتائج الفحوصات والوصفات الطبية وحجز العيادات</source>
        <translation>سجل بياناتك للوصول الفوري لنتائج الفحوصات والوصفات الطبية وحجز العيادات</translation>
    </message>
    <message>
        <source>الاسم الأول *</source>
        <translation>الاسم الأول *</translation>
    </message>
    <message>
        <source>اللقب / العائلة *</source>
        <translation>اللقب / العائلة *</translation>
    </message>
    <message>
        <source>رقم الهاتف (+967...) *</source>
        <translation>رقم الهاتف (+967...) *</translation>
    </message>
    <message>
        <source>77xxxxxxx أو‎ 73xxxxxxx</source>
        <translation>77xxxxxxx أو‎ 73xxxxxxx</translation>
    </message>
    <message>
        <source>الجنس: </source>
        <translation>الجنس: </translation>
    </message>
    <message>
        <source>ذكر (Male)</source>
        <translation>ذكر (Male)</translation>
    </message>
    <message>
        <source>أنثى (Female)</source>
        <translation>أنثى (Female)</translation>
    </message>
    <message>
        <source>كلمة المرور (6 خانات على الأقل) *</source>
        <translation>كلمة المرور (6 خانات على الأقل) *</translation>
    </message>
    <message>
        <source>تأكيد كلمة المرور *</source>
        <translation>تأكيد كلمة المرور *</translation>
    </message>
    <message>
        <source>تأكيد وتسجيل الحساب</source>
        <translation>تأكيد وتسجيل الحساب</translation>
    </message>
    <message>
        <source>إظهار كلمة المرور</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>إخفاء كلمة المرور</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
</context>
<context>
    <name>ServicesGrid</name>
    <message>
        <source>حجز موعد</source>
        <translation>حجز موعد</translation>
    </message>
    <message>
        <source>ملفي الموحد</source>
        <translation>ملفي الموحد</translation>
    </message>
    <message>
        <source>المتجر الطبي</source>
        <translation>المتجر الطبي</translation>
    </message>
    <message>
        <source>توصيل</source>
        <translation>توصيل</translation>
    </message>
    <message>
        <source>الملف العائلي</source>
        <translation>الملف العائلي</translation>
    </message>
    <message>
        <source>منبه الأدوية</source>
        <translation>منبه الأدوية</translation>
    </message>
    <message>
        <source>المؤشرات</source>
        <translation>المؤشرات</translation>
    </message>
    <message>
        <source>التطعيمات</source>
        <translation>التطعيمات</translation>
    </message>
    <message>
        <source>طوارئ ICE</source>
        <translation>طوارئ ICE</translation>
    </message>
</context>
<context>
    <name>SignInPrompt</name>
    <message>
        <source>تسجيل الدخول</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>qelora::AuthForms</name>
    <message>
        <source>يرجى إدخال رقم الهاتف</source>
        <translation>يرجى إدخال رقم الهاتف</translation>
    </message>
    <message>
        <source>يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7</source>
        <translation>يرجى إدخال رقم هاتف يمني صحيح يبدأ بـ 7</translation>
    </message>
    <message>
        <source>كلمة المرور لا تقل عن 6 خانات</source>
        <translation>كلمة المرور لا تقل عن 6 خانات</translation>
    </message>
    <message>
        <source>مطلوب</source>
        <translation>مطلوب</translation>
    </message>
    <message>
        <source>رقم يمني غير صحيح (7x-xxxxxxx)</source>
        <translation>رقم يمني غير صحيح (7x-xxxxxxx)</translation>
    </message>
    <message>
        <source>يجب أن لا تقل عن 6 خانات</source>
        <translation>يجب أن لا تقل عن 6 خانات</translation>
    </message>
</context>
<context>
    <name>qelora::AuthService</name>
    <message>
        <source>بيانات الدخول غير صحيحة</source>
        <translation>بيانات الدخول غير صحيحة</translation>
    </message>
    <message>
        <source>تعذر إتمام تسجيل الحساب</source>
        <translation>تعذر إتمام تسجيل الحساب</translation>
    </message>
    <message>
        <source>فشلت عملية المصادقة بواسطة Google لدى الخادم</source>
        <translation>فشلت عملية المصادقة بواسطة Google لدى الخادم</translation>
    </message>
    <message>
        <source>فشل الحصول على رمز المصادقة من Google.</source>
        <translation>فشل الحصول على رمز المصادقة من Google.</translation>
    </message>
    <message>
        <source>خطأ في الدخول بواسطة Google.</source>
        <translation>خطأ في الدخول بواسطة Google.</translation>
    </message>
    <message>
        <source>خطأ أمان البصمة (ApiException 10): يرجى تسجيل بصمة SHA-1 للـ Keystore في Firebase Console.</source>
        <translation>خطأ أمان البصمة (ApiException 10): يرجى تسجيل بصمة SHA-1 للـ Keystore في Firebase Console.</translation>
    </message>
    <message>
        <source>تعذر حفظ الجلسة على هذا الجهاز.</source>
        <translation>تعذر حفظ الجلسة على هذا الجهاز.</translation>
    </message>
</context>
<context>
    <name>qelora::Booking</name>
    <message>
        <source>فشلت عملية الحجز</source>
        <translation>فشلت عملية الحجز</translation>
    </message>
    <message>
        <source>تم الحجز، لكن تعذر حفظ تسجيل الدخول على هذا الجهاز. يرجى تسجيل الدخول برقم هاتفك.</source>
        <translation>تم الحجز، لكن تعذر حفظ تسجيل الدخول على هذا الجهاز. يرجى تسجيل الدخول برقم هاتفك.</translation>
    </message>
</context>
<context>
    <name>qelora::BookingForm</name>
    <message>
        <source>يرجى إدخال اسم المريض</source>
        <translation>يرجى إدخال اسم المريض</translation>
    </message>
    <message>
        <source>يرجى إدخال رقم الهاتف</source>
        <translation>يرجى إدخال رقم الهاتف</translation>
    </message>
    <message>
        <source>يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)</source>
        <translation>يرجى إدخال رقم هاتف مكون من 9 أرقام يبدأ بـ 7 (مثال: 774234456)</translation>
    </message>
    <message>
        <source>يرجى اختيار الطبيب المعالج</source>
        <translation>يرجى اختيار الطبيب المعالج</translation>
    </message>
    <message>
        <source>يرجى تحديد وقت الموعد من الأوقات المتاحة</source>
        <translation>يرجى تحديد وقت الموعد من الأوقات المتاحة</translation>
    </message>
</context>
<context>
    <name>qelora::Greeting</name>
    <message>
        <source>ضيفنا العزيز</source>
        <translation>ضيفنا العزيز</translation>
    </message>
</context>
<context>
    <name>qelora::RegistrationForm</name>
    <message>
        <source>كلمات المرور غير متطابقة</source>
        <translation>كلمات المرور غير متطابقة</translation>
    </message>
</context>
<context>
    <name>qelora::UserProfile</name>
    <message>
        <source>مريض قيلورا</source>
        <translation>مريض قيلورا</translation>
    </message>
</context>
<context>
    <name>qelora::failure_texts</name>
    <message>
        <source>لا يوجد اتصال بالإنترنت.</source>
        <translation>لا يوجد اتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم.</source>
        <translation>تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم.</translation>
    </message>
    <message>
        <source>انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.</source>
        <translation>انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>حدث خطأ في معالجة طلبك لدى الخادم.</source>
        <translation>حدث خطأ في معالجة طلبك لدى الخادم.</translation>
    </message>
</context>
</TS>
