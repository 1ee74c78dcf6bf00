<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ar">
    <context>
        <name>AddFamilyMemberSheet</name>
        <message>
            <source>تمت إضافة فرد العائلة بنجاح</source>
            <translation>تمت إضافة فرد العائلة بنجاح</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>إضافة فرد جديد للملف العائلي</source>
            <translation>إضافة فرد جديد للملف العائلي</translation>
        </message>
        <message>
            <source>إغلاق</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>الاسم الرباعي الكامل *</source>
            <translation>الاسم الرباعي الكامل *</translation>
        </message>
        <message>
            <source>يرجى إدخال اسم فرد العائلة</source>
            <translation>يرجى إدخال اسم فرد العائلة</translation>
        </message>
        <message>
            <source>صلة القرابة *</source>
            <translation>صلة القرابة *</translation>
        </message>
        <message>
            <source>صلة القرابة</source>
            <translation>صلة القرابة</translation>
        </message>
        <message>
            <source>العمر (بالسنوات)</source>
            <translation>العمر (بالسنوات)</translation>
        </message>
        <message>
            <source>الجنس</source>
            <translation>الجنس</translation>
        </message>
        <message>
            <source>حفظ وربط بالملف العائلي</source>
            <translation>حفظ وربط بالملف العائلي</translation>
        </message>
    </context>
    <context>
        <name>AddReadingSheet</name>
        <message>
            <source>تسجيل قراءة: %1</source>
            <translation>تسجيل قراءة: %1</translation>
        </message>
        <message>
            <source>إغلاق</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>الضغط الانقباضي (SYS)</source>
            <translation>الضغط الانقباضي (SYS)</translation>
        </message>
        <message>
            <source>الضغط الانبساطي (DIA)</source>
            <translation>الضغط الانبساطي (DIA)</translation>
        </message>
        <message>
            <source>نسبة السكر (mg/dL)</source>
            <translation>نسبة السكر (mg/dL)</translation>
        </message>
        <message>
            <source>توقيت الفحص</source>
            <translation>توقيت الفحص</translation>
        </message>
        <message>
            <source>توقيت الفحص: %1</source>
            <translation>توقيت الفحص: %1</translation>
        </message>
        <message>
            <source>الوزن (kg)</source>
            <translation>الوزن (kg)</translation>
        </message>
        <message>
            <source>الطول (cm)</source>
            <translation>الطول (cm)</translation>
        </message>
        <message>
            <source>نسبة الأكسجين (%)</source>
            <translation>نسبة الأكسجين (%)</translation>
        </message>
        <message>
            <source>درجة الحرارة (°C)</source>
            <translation>درجة الحرارة (°C)</translation>
        </message>
        <message>
            <source>ملاحظات إضافية</source>
            <translation>ملاحظات إضافية</translation>
        </message>
        <message>
            <source>حفظ القراءة</source>
            <translation>حفظ القراءة</translation>
        </message>
    </context>
    <context>
        <name>AdherenceEntryCard</name>
        <message>
            <source>%1، %2، %3</source>
            <translation>%1، %2، %3</translation>
        </message>
    </context>
    <context>
        <name>AppBar</name>
        <message>
            <source>رجوع</source>
            <translation>رجوع</translation>
        </message>
    </context>
    <context>
        <name>AppDrawer</name>
        <message>
            <source>الخدمات الطبية الأساسية</source>
            <translation>الخدمات الطبية الأساسية</translation>
        </message>
        <message>
            <source>دليل الأطباء والعيادات</source>
            <translation>دليل الأطباء والعيادات</translation>
        </message>
        <message>
            <source>حجز موعد جديد</source>
            <translation>حجز موعد جديد</translation>
        </message>
        <message>
            <source>ملفي الطبي الموحد</source>
            <translation>ملفي الطبي الموحد</translation>
        </message>
        <message>
            <source>متجر الأدوية والمستلزمات (Commerce)</source>
            <translation>متجر الأدوية والمستلزمات (Commerce)</translation>
        </message>
        <message>
            <source>متجر الأدوية والأجهزة المعتمدة</source>
            <translation>متجر الأدوية والأجهزة المعتمدة</translation>
        </message>
        <message>
            <source>مشترياتي وتتبع الشحنات</source>
            <translation>مشترياتي وتتبع الشحنات</translation>
        </message>
        <message>
            <source>طلب دواء نادر (مناقصات RFQ)</source>
            <translation>طلب دواء نادر (مناقصات RFQ)</translation>
        </message>
        <message>
            <source>الأدوات الصحية المتقدمة</source>
            <translation>الأدوات الصحية المتقدمة</translation>
        </message>
        <message>
            <source>جواز قيلورا الذكي (QR Pass)</source>
            <translation>جواز قيلورا الذكي (QR Pass)</translation>
        </message>
        <message>
            <source>الملف الصحي العائلي</source>
            <translation>الملف الصحي العائلي</translation>
        </message>
        <message>
            <source>منبه ومتابعة الأدوية</source>
            <translation>منبه ومتابعة الأدوية</translation>
        </message>
        <message>
            <source>سجل العلامات الحيوية</source>
            <translation>سجل العلامات الحيوية</translation>
        </message>
        <message>
            <source>جدول التطعيمات</source>
            <translation>جدول التطعيمات</translation>
        </message>
        <message>
            <source>الطوارئ والدعم</source>
            <translation>الطوارئ والدعم</translation>
        </message>
        <message>
            <source>بطاقة الطوارئ الهامة (ICE)</source>
            <translation>بطاقة الطوارئ الهامة (ICE)</translation>
        </message>
        <message>
            <source>خط خدمة العملاء المباشر</source>
            <translation>خط خدمة العملاء المباشر</translation>
        </message>
        <message>
            <source>القائمة الجانبية</source>
            <translation>القائمة الجانبية</translation>
        </message>
        <message>
            <source>تسجيل الدخول / حساب جديد</source>
            <translation>تسجيل الدخول / حساب جديد</translation>
        </message>
        <message>
            <source>حسابي: %1، %2</source>
            <translation>حسابي: %1، %2</translation>
        </message>
        <message>
            <source>إصدار v1.0.0</source>
            <translation>إصدار v1.0.0</translation>
        </message>
        <message>
            <source>خط خدمة العملاء: %1</source>
            <translation>خط خدمة العملاء: %1</translation>
        </message>
        <message>
            <source>تعذر فتح تطبيق الاتصال. خط خدمة العملاء: %1</source>
            <translation>تعذر فتح تطبيق الاتصال. خط خدمة العملاء: %1</translation>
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
        <message>
            <source>اضغط Ctrl+M لفتح القائمة الجانبية</source>
            <translation>اضغط Ctrl+M لفتح القائمة الجانبية</translation>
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
        <name>AppointmentsContent</name>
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
        <message>
            <source>تم إلغاء الموعد بنجاح</source>
            <translation>تم إلغاء الموعد بنجاح</translation>
        </message>
    </context>
    <context>
        <name>AssistantSheet</name>
        <message>
            <source>أنا أستمع إليك الآن...</source>
            <translation>أنا أستمع إليك الآن...</translation>
        </message>
        <message>
            <source>تحدث بالعامية أو الفصحى</source>
            <translation>تحدث بالعامية أو الفصحى</translation>
        </message>
        <message>
            <source>مثال: "أشتي دكتور عظام", "موعد علاجي اليوم", "نتائج فحص السكر"</source>
            <translation>مثال: "أشتي دكتور عظام", "موعد علاجي اليوم", "نتائج فحص السكر"</translation>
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
            <translation>أو اكتب استفسارك هنا...</translation>
        </message>
        <message>
            <source>استفسارك للمساعد</source>
            <translation>استفسارك للمساعد</translation>
        </message>
        <message>
            <source>إرسال الاستفسار</source>
            <translation>إرسال الاستفسار</translation>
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
        <name>CatalogueHeader</name>
        <message>
            <source>ابحث عن أدوية، مستلزمات عظام، أجهزة...</source>
            <translation>ابحث عن أدوية، مستلزمات عظام، أجهزة...</translation>
        </message>
        <message>
            <source>البحث في المتجر الطبي</source>
            <translation>البحث في المتجر الطبي</translation>
        </message>
        <message>
            <source>مسح البحث</source>
            <translation>مسح البحث</translation>
        </message>
        <message>
            <source>متوفر بالمخزون فقط</source>
            <translation>متوفر بالمخزون فقط</translation>
        </message>
        <message>
            <source>مناقصات الأدوية النادرة</source>
            <translation>مناقصات الأدوية النادرة</translation>
        </message>
    </context>
    <context>
        <name>CategoryStrip</name>
        <message>
            <source>جميع الأقسام</source>
            <translation>جميع الأقسام</translation>
        </message>
    </context>
    <context>
        <name>CheckoutContent</name>
        <message>
            <source>تأكيد الشراء وحجز المخزون</source>
            <translation>تأكيد الشراء وحجز المخزون</translation>
        </message>
        <message>
            <source>إغلاق</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>المتجر البائع: %1</source>
            <translation>المتجر البائع: %1</translation>
        </message>
        <message>
            <source>الكمية المطلوبة:</source>
            <translation>الكمية المطلوبة:</translation>
        </message>
        <message>
            <source>إنقاص الكمية</source>
            <translation>إنقاص الكمية</translation>
        </message>
        <message>
            <source>الكمية %1</source>
            <translation>الكمية %1</translation>
        </message>
        <message>
            <source>زيادة الكمية</source>
            <translation>زيادة الكمية</translation>
        </message>
        <message>
            <source>الإجمالي المستحق:</source>
            <translation>الإجمالي المستحق:</translation>
        </message>
        <message>
            <source>عنوان الاستلام / التوصيل *</source>
            <translation>عنوان الاستلام / التوصيل *</translation>
        </message>
        <message>
            <source>رقم هاتف المستلم *</source>
            <translation>رقم هاتف المستلم *</translation>
        </message>
        <message>
            <source>ملاحظات للبائع أو المندوب (اختياري)</source>
            <translation>ملاحظات للبائع أو المندوب (اختياري)</translation>
        </message>
        <message>
            <source>حجز المخزون وتوليد الفاتورة</source>
            <translation>حجز المخزون وتوليد الفاتورة</translation>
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
        <name>DependantFileScreen</name>
        <message>
            <source>فرد العائلة</source>
            <translation>فرد العائلة</translation>
        </message>
        <message>
            <source>ملف: %1</source>
            <translation>ملف: %1</translation>
        </message>
        <message>
            <source>الوصفات الطبية</source>
            <translation>الوصفات الطبية</translation>
        </message>
        <message>
            <source>الفحوصات المخبرية</source>
            <translation>الفحوصات المخبرية</translation>
        </message>
        <message>
            <source>الأشعة والتصوير</source>
            <translation>الأشعة والتصوير</translation>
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
        <message>
            <source>البحث الصوتي الذكي بالعامية</source>
            <translation>البحث الصوتي الذكي بالعامية</translation>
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
        <name>EmergencyCardBody</name>
        <message>
            <source>المريض</source>
            <translation>المريض</translation>
        </message>
        <message>
            <source>بطاقة الطوارئ الطبية الرسمية: %1، فصيلة الدم %2</source>
            <translation>بطاقة الطوارئ الطبية الرسمية: %1، فصيلة الدم %2</translation>
        </message>
        <message>
            <source>بطاقة الطوارئ الطبية الرسمية</source>
            <translation>بطاقة الطوارئ الطبية الرسمية</translation>
        </message>
        <message>
            <source>فصيلة الدم</source>
            <translation>فصيلة الدم</translation>
        </message>
        <message>
            <source>متبرع بالأعضاء مسجل (Organ Donor)</source>
            <translation>متبرع بالأعضاء مسجل (Organ Donor)</translation>
        </message>
        <message>
            <source>جهة اتصال الطوارئ: %1 (%2)</source>
            <translation>جهة اتصال الطوارئ: %1 (%2)</translation>
        </message>
        <message>
            <source>اتصال فوري</source>
            <translation>اتصال فوري</translation>
        </message>
        <message>
            <source>اتصال فوري بـ %1</source>
            <translation>اتصال فوري بـ %1</translation>
        </message>
        <message>
            <source>الحساسية الشديدة (Allergies)</source>
            <translation>الحساسية الشديدة (Allergies)</translation>
        </message>
        <message>
            <source>لا توجد حساسية مسجلة</source>
            <translation>لا توجد حساسية مسجلة</translation>
        </message>
        <message>
            <source>الأمراض المزمنة (Chronic Conditions)</source>
            <translation>الأمراض المزمنة (Chronic Conditions)</translation>
        </message>
        <message>
            <source>سليم من الأمراض المزمنة</source>
            <translation>سليم من الأمراض المزمنة</translation>
        </message>
        <message>
            <source>أدوية إنقاذ الحياة اليومية</source>
            <translation>أدوية إنقاذ الحياة اليومية</translation>
        </message>
        <message>
            <source>لا توجد أدوية يومية حرجة</source>
            <translation>لا توجد أدوية يومية حرجة</translation>
        </message>
        <message>
            <source>ملاحظات للمسعفين وأطباء الطوارئ</source>
            <translation>ملاحظات للمسعفين وأطباء الطوارئ</translation>
        </message>
        <message>
            <source>لا توجد ملاحظات إضافية</source>
            <translation>لا توجد ملاحظات إضافية</translation>
        </message>
        <message>
            <source>الاتصال بالإسعاف الوطني (195)</source>
            <translation>الاتصال بالإسعاف الوطني (195)</translation>
        </message>
    </context>
    <context>
        <name>EmergencyCardContent</name>
        <message>
            <source>جاري التحميل</source>
            <translation>جاري التحميل</translation>
        </message>
        <message>
            <source>لم تُنشأ بطاقة الطوارئ بعد. أضف بياناتك ليطّلع عليها المسعفون عند الحاجة.</source>
            <translation>لم تُنشأ بطاقة الطوارئ بعد. أضف بياناتك ليطّلع عليها المسعفون عند الحاجة.</translation>
        </message>
        <message>
            <source>إنشاء بطاقة الطوارئ</source>
            <translation>إنشاء بطاقة الطوارئ</translation>
        </message>
        <message>
            <source>حدث خطأ: %1</source>
            <translation>حدث خطأ: %1</translation>
        </message>
        <message>
            <source>إعادة المحاولة</source>
            <translation>إعادة المحاولة</translation>
        </message>
    </context>
    <context>
        <name>EmergencyCardScreen</name>
        <message>
            <source>بطاقة الطوارئ (ICE)</source>
            <translation>بطاقة الطوارئ (ICE)</translation>
        </message>
        <message>
            <source>تعديل البيانات</source>
            <translation>تعديل البيانات</translation>
        </message>
        <message>
            <source>يرجى تسجيل الدخول لعرض بطاقة الطوارئ</source>
            <translation>يرجى تسجيل الدخول لعرض بطاقة الطوارئ</translation>
        </message>
    </context>
    <context>
        <name>EmergencyEditSheet</name>
        <message>
            <source>تم حفظ بطاقة الطوارئ بنجاح</source>
            <translation>تم حفظ بطاقة الطوارئ بنجاح</translation>
        </message>
        <message>
            <source>تعديل بطاقة الطوارئ (ICE)</source>
            <translation>تعديل بطاقة الطوارئ (ICE)</translation>
        </message>
        <message>
            <source>إغلاق</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>فصيلة الدم</source>
            <translation>فصيلة الدم</translation>
        </message>
        <message>
            <source>فصيلة الدم: %1</source>
            <translation>فصيلة الدم: %1</translation>
        </message>
        <message>
            <source>الحساسية الشديدة (أدوية/أطعمة)</source>
            <translation>الحساسية الشديدة (أدوية/أطعمة)</translation>
        </message>
        <message>
            <source>الأمراض المزمنة</source>
            <translation>الأمراض المزمنة</translation>
        </message>
        <message>
            <source>أدوية يومية حرجة (إنسولين، مميعات)</source>
            <translation>أدوية يومية حرجة (إنسولين، مميعات)</translation>
        </message>
        <message>
            <source>اسم جهة اتصال الطوارئ</source>
            <translation>اسم جهة اتصال الطوارئ</translation>
        </message>
        <message>
            <source>هاتف اتصال الطوارئ</source>
            <translation>هاتف اتصال الطوارئ</translation>
        </message>
        <message>
            <source>صلة القرابة (أب، أم، زوج، أخ)</source>
            <translation>صلة القرابة (أب، أم، زوج، أخ)</translation>
        </message>
        <message>
            <source>إرشادات للمسعفين / أطباء الطوارئ</source>
            <translation>إرشادات للمسعفين / أطباء الطوارئ</translation>
        </message>
        <message>
            <source>متبرع بالأعضاء (Organ Donor)</source>
            <translation>متبرع بالأعضاء (Organ Donor)</translation>
        </message>
        <message>
            <source>حفظ التحديثات</source>
            <translation>حفظ التحديثات</translation>
        </message>
    </context>
    <context>
        <name>FamilyVaultScreen</name>
        <message>
            <source>الملف الصحي العائلي</source>
            <translation>الملف الصحي العائلي</translation>
        </message>
        <message>
            <source>إضافة فرد جديد</source>
            <translation>إضافة فرد جديد</translation>
        </message>
        <message>
            <source>أفراد العائلة والمكفولين</source>
            <translation>أفراد العائلة والمكفولين</translation>
        </message>
        <message>
            <source>حدث خطأ: </source>
            <translation>حدث خطأ: </translation>
        </message>
        <message>
            <source>لم تقم بإضافة أي تابعين أو أفراد عائلة بعد.</source>
            <translation>لم تقم بإضافة أي تابعين أو أفراد عائلة بعد.</translation>
        </message>
        <message>
            <source>إضافة طفل أو فرد عائلة الآن</source>
            <translation>إضافة طفل أو فرد عائلة الآن</translation>
        </message>
    </context>
    <context>
        <name>FeePaymentScreen</name>
        <message>
            <source>سداد رسوم الكشف الطبي</source>
            <translation>سداد رسوم الكشف الطبي</translation>
        </message>
        <message>
            <source>الطبيب المعالج</source>
            <translation>الطبيب المعالج</translation>
        </message>
        <message>
            <source>تم إرسال إشعار السداد بنجاح إلى المستشفى للمراجعة والاعتماد</source>
            <translation>تم إرسال إشعار السداد بنجاح إلى المستشفى للمراجعة والاعتماد</translation>
        </message>
        <message>
            <source>اختيار صورة سند الإيداع</source>
            <translation>اختيار صورة سند الإيداع</translation>
        </message>
        <message>
            <source>تم نسخ رقم الحساب (%1) للحافظة بنجاح</source>
            <translation>تم نسخ رقم الحساب (%1) للحافظة بنجاح</translation>
        </message>
        <message>
            <source>رسوم كشف واستشارة العيادة</source>
            <translation>رسوم كشف واستشارة العيادة</translation>
        </message>
        <message>
            <source>د. %1</source>
            <translation>د. %1</translation>
        </message>
        <message>
            <source>1. اختر حساب المستشفى أو المحفظة للتحويل *</source>
            <translation>1. اختر حساب المستشفى أو المحفظة للتحويل *</translation>
        </message>
        <message>
            <source>لا توجد حسابات دفع مفعلة للمستشفى حالياً.</source>
            <translation>لا توجد حسابات دفع مفعلة للمستشفى حالياً.</translation>
        </message>
        <message>
            <source>2. بيانات سند التحويل البنكي أو المحفظة *</source>
            <translation>2. بيانات سند التحويل البنكي أو المحفظة *</translation>
        </message>
        <message>
            <source>رقم الإشعار أو رقم الحوالة (Ref Number) *</source>
            <translation>رقم الإشعار أو رقم الحوالة (Ref Number) *</translation>
        </message>
        <message>
            <source>السند المرفق: %1، اختيار ملف آخر</source>
            <translation>السند المرفق: %1، اختيار ملف آخر</translation>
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
        <name>GreenButton</name>
        <message>
            <source>جارٍ التنفيذ</source>
            <translation>جارٍ التنفيذ</translation>
        </message>
    </context>
    <context>
        <name>GreetingCard</name>
        <message>
            <source>جوازي</source>
            <translation>جوازي</translation>
        </message>
        <message>
            <source>جوازي الصحي (رمز QR)</source>
            <translation>جوازي الصحي (رمز QR)</translation>
        </message>
    </context>
    <context>
        <name>GuardianCard</name>
        <message>
            <source>رب الأسرة</source>
            <translation>رب الأسرة</translation>
        </message>
        <message>
            <source>الحساب الرئيسي (ولي الأمر) • %1</source>
            <translation>الحساب الرئيسي (ولي الأمر) • %1</translation>
        </message>
        <message>
            <source>الرئيسي</source>
            <translation>الرئيسي</translation>
        </message>
    </context>
    <context>
        <name>GuideTab</name>
        <message>
            <source>ابحث في هذا الدليل...</source>
            <translation>ابحث في هذا الدليل...</translation>
        </message>
        <message>
            <source>حدث خطأ: </source>
            <translation>حدث خطأ: </translation>
        </message>
        <message>
            <source>لا توجد نتائج مطابقة.</source>
            <translation>لا توجد نتائج مطابقة.</translation>
        </message>
    </context>
    <context>
        <name>HealthPassSheet</name>
        <message>
            <source>يرجى تسجيل الدخول لعرض جواز قيلورا الذكي</source>
            <translation>يرجى تسجيل الدخول لعرض جواز قيلورا الذكي</translation>
        </message>
        <message>
            <source>جواز %1 الذكي</source>
            <translation>جواز %1 الذكي</translation>
        </message>
        <message>
            <source>إغلاق</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>كود المريض: %1</source>
            <translation>كود المريض: %1</translation>
        </message>
        <message>
            <source>فصيلة الدم: %1</source>
            <translation>فصيلة الدم: %1</translation>
        </message>
        <message>
            <source>رمز QR لجواز المريض</source>
            <translation>رمز QR لجواز المريض</translation>
        </message>
        <message>
            <source>امسح الرمز لتأكيد الحضور السريع أو صرف الدواء فوراً بالصيدلية</source>
            <translation>امسح الرمز لتأكيد الحضور السريع أو صرف الدواء فوراً بالصيدلية</translation>
        </message>
        <message>
            <source>الحساسية المسجلة</source>
            <translation>الحساسية المسجلة</translation>
        </message>
        <message>
            <source>%1 أدوية</source>
            <translation>%1 أدوية</translation>
        </message>
        <message>
            <source>لا توجد</source>
            <translation>لا توجد</translation>
        </message>
        <message>
            <source>الأمراض المزمنة</source>
            <translation>الأمراض المزمنة</translation>
        </message>
        <message>
            <source>%1 حالات</source>
            <translation>%1 حالات</translation>
        </message>
        <message>
            <source>سليم</source>
            <translation>سليم</translation>
        </message>
        <message>
            <source>الوصفات النشطة</source>
            <translation>الوصفات النشطة</translation>
        </message>
        <message>
            <source>نسخ كود المريض</source>
            <translation>نسخ كود المريض</translation>
        </message>
        <message>
            <source>تم نسخ الرمز التعريفي</source>
            <translation>تم نسخ الرمز التعريفي</translation>
        </message>
        <message>
            <source>طوارئ (195)</source>
            <translation>طوارئ (195)</translation>
        </message>
        <message>
            <source>الاتصال بالطوارئ (195)</source>
            <translation>الاتصال بالطوارئ (195)</translation>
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
        <message>
            <source>جواز قيلورا الذكي (QR Pass)</source>
            <translation>جواز قيلورا الذكي (QR Pass)</translation>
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
        <name>LabResultCard</name>
        <message>
            <source>النتيجة المسجلة: %1</source>
            <translation>النتيجة المسجلة: %1</translation>
        </message>
        <message>
            <source>💡 إرشاد المريض: %1</source>
            <translation>💡 إرشاد المريض: %1</translation>
        </message>
        <message>
            <source>النتيجة: %1</source>
            <translation>النتيجة: %1</translation>
        </message>
        <message>
            <source>عرض تقرير %1 PDF</source>
            <translation>عرض تقرير %1 PDF</translation>
        </message>
    </context>
    <context>
        <name>LabResultsTab</name>
        <message>
            <source>لا توجد نتائج فحوصات مخبرية مسجلة.</source>
            <translation>لا توجد نتائج فحوصات مخبرية مسجلة.</translation>
        </message>
        <message>
            <source>لا توجد نتائج فحوصات مخبرية.</source>
            <translation>لا توجد نتائج فحوصات مخبرية.</translation>
        </message>
    </context>
    <context>
        <name>ListingCard</name>
        <message>
            <source>خصم كميات</source>
            <translation>خصم كميات</translation>
        </message>
        <message>
            <source>أقل كمية (MOQ): %1</source>
            <translation>أقل كمية (MOQ): %1</translation>
        </message>
    </context>
    <context>
        <name>ListingCardBody</name>
        <message>
            <source>خصم كميات</source>
            <translation>خصم كميات</translation>
        </message>
        <message>
            <source>أقل كمية (MOQ): %1</source>
            <translation>أقل كمية (MOQ): %1</translation>
        </message>
    </context>
    <context>
        <name>ListingDetailScreen</name>
        <message>
            <source>جارٍ التحميل</source>
            <translation>جارٍ التحميل</translation>
        </message>
        <message>
            <source>حدث خطأ: %1</source>
            <translation>حدث خطأ: %1</translation>
        </message>
        <message>
            <source>المتجر المورد: %1</source>
            <translation>المتجر المورد: %1</translation>
        </message>
        <message>
            <source>للقطعة / العلبة</source>
            <translation>للقطعة / العلبة</translation>
        </message>
        <message>
            <source>شرائح خصم الكميات بالجملة (Wholesale Tiers)</source>
            <translation>شرائح خصم الكميات بالجملة (Wholesale Tiers)</translation>
        </message>
        <message>
            <source>من %1 %2 قطعة:</source>
            <translation>من %1 %2 قطعة:</translation>
        </message>
        <message>
            <source>إلى </source>
            <translation>إلى </translation>
        </message>
        <message>
            <source>فما فوق</source>
            <translation>فما فوق</translation>
        </message>
        <message>
            <source>المواصفات والتفاصيل الطبية</source>
            <translation>المواصفات والتفاصيل الطبية</translation>
        </message>
        <message>
            <source>طريقة التعبئة: %1</source>
            <translation>طريقة التعبئة: %1</translation>
        </message>
        <message>
            <source>شراء فوري وحجز بالمستودع</source>
            <translation>شراء فوري وحجز بالمستودع</translation>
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
        <name>MarketplaceScreen</name>
        <message>
            <source>متجر %1 الطبي</source>
            <translation>متجر %1 الطبي</translation>
        </message>
        <message>
            <source>طلباتي ومشترياتي</source>
            <translation>طلباتي ومشترياتي</translation>
        </message>
        <message>
            <source>طلب دواء نادر (مناقصة RFQ)</source>
            <translation>طلب دواء نادر (مناقصة RFQ)</translation>
        </message>
        <message>
            <source>جارٍ التحميل</source>
            <translation>جارٍ التحميل</translation>
        </message>
        <message>
            <source>حدث خطأ في تحميل المتجر: %1</source>
            <translation>حدث خطأ في تحميل المتجر: %1</translation>
        </message>
        <message>
            <source>لا توجد أصناف تطابق بحثك حالياً.</source>
            <translation>لا توجد أصناف تطابق بحثك حالياً.</translation>
        </message>
        <message>
            <source>طلب توفير هذا الصنف عبر مناقصة RFQ</source>
            <translation>طلب توفير هذا الصنف عبر مناقصة RFQ</translation>
        </message>
    </context>
    <context>
        <name>MedicalFileContent</name>
        <message>
            <source>حدث خطأ: </source>
            <translation>حدث خطأ: </translation>
        </message>
    </context>
    <context>
        <name>MedicalFileScreen</name>
        <message>
            <source>ملفي الطبي الموحد</source>
            <translation>ملفي الطبي الموحد</translation>
        </message>
        <message>
            <source>الملف الطبي - %1</source>
            <translation>الملف الطبي - %1</translation>
        </message>
        <message>
            <source>إضافة تقرير طبي خارجي</source>
            <translation>إضافة تقرير طبي خارجي</translation>
        </message>
        <message>
            <source>الفحوصات والمفسر الذكي</source>
            <translation>الفحوصات والمفسر الذكي</translation>
        </message>
        <message>
            <source>الوصفات وصرف الأدوية</source>
            <translation>الوصفات وصرف الأدوية</translation>
        </message>
        <message>
            <source>الأشعة والتصوير</source>
            <translation>الأشعة والتصوير</translation>
        </message>
        <message>
            <source>سجل الدخول لعرض ملفك الطبي الموحد</source>
            <translation>سجل الدخول لعرض ملفك الطبي الموحد</translation>
        </message>
    </context>
    <context>
        <name>MedicalGuidesScreen</name>
        <message>
            <source>الأدلة الطبية العامة</source>
            <translation>الأدلة الطبية العامة</translation>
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
            <translation>البحث في دليل الأدوية</translation>
        </message>
        <message>
            <source>البحث في دليل الأمراض</source>
            <translation>البحث في دليل الأمراض</translation>
        </message>
        <message>
            <source>البحث في الإجراءات الطبية</source>
            <translation>البحث في الإجراءات الطبية</translation>
        </message>
    </context>
    <context>
        <name>MemberCard</name>
        <message>
            <source>أنثى</source>
            <translation>أنثى</translation>
        </message>
        <message>
            <source>ذكر</source>
            <translation>ذكر</translation>
        </message>
        <message>
            <source>الملف الطبي</source>
            <translation>الملف الطبي</translation>
        </message>
        <message>
            <source>الملف الطبي: %1</source>
            <translation>الملف الطبي: %1</translation>
        </message>
    </context>
    <context>
        <name>MenuButton</name>
        <message>
            <source>القائمة (Ctrl+M)</source>
            <translation>القائمة (Ctrl+M)</translation>
        </message>
        <message>
            <source>فتح القائمة الجانبية</source>
            <translation>فتح القائمة الجانبية</translation>
        </message>
    </context>
    <context>
        <name>MyAppointmentsScreen</name>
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
        <name>OrderCard</name>
        <message>
            <source>طلب #%1</source>
            <translation>طلب #%1</translation>
        </message>
        <message>
            <source>الحالة: %1، %2، الإجمالي %3</source>
            <translation>الحالة: %1، %2، الإجمالي %3</translation>
        </message>
        <message>
            <source>إجمالي الطلب:</source>
            <translation>إجمالي الطلب:</translation>
        </message>
        <message>
            <source>%1 أصناف طبية</source>
            <translation>%1 أصناف طبية</translation>
        </message>
        <message>
            <source>حجز المخزون: %1</source>
            <translation>حجز المخزون: %1</translation>
        </message>
        <message>
            <source>المندوب: %1</source>
            <translation>المندوب: %1</translation>
        </message>
        <message>
            <source>اتصال بالمندوب</source>
            <translation>اتصال بالمندوب</translation>
        </message>
        <message>
            <source>تفاصيل الطلب</source>
            <translation>تفاصيل الطلب</translation>
        </message>
        <message>
            <source>رفع السند</source>
            <translation>رفع السند</translation>
        </message>
        <message>
            <source>إلغاء الطلب</source>
            <translation>إلغاء الطلب</translation>
        </message>
        <message>
            <source>تنسيق عبر واتساب</source>
            <translation>تنسيق عبر واتساب</translation>
        </message>
    </context>
    <context>
        <name>OrderDetailScreen</name>
        <message>
            <source>طلب #%1</source>
            <translation>طلب #%1</translation>
        </message>
        <message>
            <source>جارٍ التحميل</source>
            <translation>جارٍ التحميل</translation>
        </message>
        <message>
            <source>حدث خطأ: %1</source>
            <translation>حدث خطأ: %1</translation>
        </message>
        <message>
            <source>الحالة: %1</source>
            <translation>الحالة: %1</translation>
        </message>
        <message>
            <source>المخزون محجوز لك حتى: %1</source>
            <translation>المخزون محجوز لك حتى: %1</translation>
        </message>
        <message>
            <source>الأصناف المطلوبة (%1)</source>
            <translation>الأصناف المطلوبة (%1)</translation>
        </message>
        <message>
            <source>الكمية: %1 × %2 %3</source>
            <translation>الكمية: %1 × %2 %3</translation>
        </message>
        <message>
            <source>الإجمالي الكلي:</source>
            <translation>الإجمالي الكلي:</translation>
        </message>
        <message>
            <source>مندوب الشحن: %1</source>
            <translation>مندوب الشحن: %1</translation>
        </message>
        <message>
            <source>رقم بوليصة الشحن: %1</source>
            <translation>رقم بوليصة الشحن: %1</translation>
        </message>
        <message>
            <source>اتصال بالمندوب</source>
            <translation>اتصال بالمندوب</translation>
        </message>
        <message>
            <source>اختيار صورة السند أو الإشعار</source>
            <translation>اختيار صورة السند أو الإشعار</translation>
        </message>
    </context>
    <context>
        <name>OrdersScreen</name>
        <message>
            <source>مشترياتي وطلباتي الطبية</source>
            <translation>مشترياتي وطلباتي الطبية</translation>
        </message>
        <message>
            <source>زيارة المتجر الطبي</source>
            <translation>زيارة المتجر الطبي</translation>
        </message>
        <message>
            <source>سجل الدخول لعرض وتتبع طلباتك الطبية وسندات السداد</source>
            <translation>سجل الدخول لعرض وتتبع طلباتك الطبية وسندات السداد</translation>
        </message>
        <message>
            <source>تسجيل الدخول الآن</source>
            <translation>تسجيل الدخول الآن</translation>
        </message>
        <message>
            <source>ابحث برقم الطلب (#ORD-..) أو اسم المتجر...</source>
            <translation>ابحث برقم الطلب (#ORD-..) أو اسم المتجر...</translation>
        </message>
        <message>
            <source>البحث في الطلبات</source>
            <translation>البحث في الطلبات</translation>
        </message>
        <message>
            <source>مسح البحث</source>
            <translation>مسح البحث</translation>
        </message>
        <message>
            <source>إلغاء الطلب الطبي</source>
            <translation>إلغاء الطلب الطبي</translation>
        </message>
        <message>
            <source>هل أنت متأكد من رغبتك في إلغاء الطلب #%1 وفك حجز المخزون بالمستودع؟</source>
            <translation>هل أنت متأكد من رغبتك في إلغاء الطلب #%1 وفك حجز المخزون بالمستودع؟</translation>
        </message>
        <message>
            <source>تراجع</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <source>نعم، تأكيد الإلغاء</source>
            <translation>نعم، تأكيد الإلغاء</translation>
        </message>
        <message>
            <source>تم إلغاء الطلب وفك حجز المخزون</source>
            <translation>تم إلغاء الطلب وفك حجز المخزون</translation>
        </message>
    </context>
    <context>
        <name>OrdersTab</name>
        <message>
            <source>جارٍ التحميل</source>
            <translation>جارٍ التحميل</translation>
        </message>
        <message>
            <source>تعذر تحميل الطلبات: %1</source>
            <translation>تعذر تحميل الطلبات: %1</translation>
        </message>
        <message>
            <source>إعادة المحاولة</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>لا توجد طلبات في هذا القسم حالياً.</source>
            <translation>لا توجد طلبات في هذا القسم حالياً.</translation>
        </message>
        <message>
            <source>يمكنك تصفح المتجر الطبي وحجز الأدوية والمستلزمات فوراً.</source>
            <translation>يمكنك تصفح المتجر الطبي وحجز الأدوية والمستلزمات فوراً.</translation>
        </message>
        <message>
            <source>تصفح المتجر الطبي الآن</source>
            <translation>تصفح المتجر الطبي الآن</translation>
        </message>
        <message>
            <source>جارٍ التحديث</source>
            <translation>جارٍ التحديث</translation>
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
        <name>PaymentMethodCard</name>
        <message>
            <source>محدد</source>
            <translation>محدد</translation>
        </message>
        <message>
            <source>غير محدد</source>
            <translation>غير محدد</translation>
        </message>
        <message>
            <source>نسخ رقم الحساب</source>
            <translation>نسخ رقم الحساب</translation>
        </message>
        <message>
            <source>رقم الحساب / المحفظة:</source>
            <translation>رقم الحساب / المحفظة:</translation>
        </message>
        <message>
            <source>اسم المستفيد:</source>
            <translation>اسم المستفيد:</translation>
        </message>
    </context>
    <context>
        <name>PaymentProofSheet</name>
        <message>
            <source>تم رفع السند بنجاح وبانتظار تدقيق الكاشير</source>
            <translation>تم رفع السند بنجاح وبانتظار تدقيق الكاشير</translation>
        </message>
        <message>
            <source>رفع سند السداد والحوالة</source>
            <translation>رفع سند السداد والحوالة</translation>
        </message>
        <message>
            <source>إغلاق</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>الحساب الذي قمت بالتحويل إليه *</source>
            <translation>الحساب الذي قمت بالتحويل إليه *</translation>
        </message>
        <message>
            <source>الحساب الذي قمت بالتحويل إليه: %1</source>
            <translation>الحساب الذي قمت بالتحويل إليه: %1</translation>
        </message>
        <message>
            <source>رقم الحوالة أو رقم الإشعار البنكي *</source>
            <translation>رقم الحوالة أو رقم الإشعار البنكي *</translation>
        </message>
        <message>
            <source>اسم المودع الكامل كما في السند *</source>
            <translation>اسم المودع الكامل كما في السند *</translation>
        </message>
        <message>
            <source>رقم هاتف المودع *</source>
            <translation>رقم هاتف المودع *</translation>
        </message>
        <message>
            <source>السند المرفق: %1، اختيار ملف آخر</source>
            <translation>السند المرفق: %1، اختيار ملف آخر</translation>
        </message>
        <message>
            <source>تأكيد وإرسال السند للتدقيق</source>
            <translation>تأكيد وإرسال السند للتدقيق</translation>
        </message>
    </context>
    <context>
        <name>PaymentSection</name>
        <message>
            <source>حسابات البائع المعتمدة للسداد:</source>
            <translation>حسابات البائع المعتمدة للسداد:</translation>
        </message>
        <message>
            <source>جارٍ تحميل الحسابات</source>
            <translation>جارٍ تحميل الحسابات</translation>
        </message>
        <message>
            <source>يرجى التواصل مع البائع لتزويدكم بالحسابات.</source>
            <translation>يرجى التواصل مع البائع لتزويدكم بالحسابات.</translation>
        </message>
        <message>
            <source>نسخ رقم الحساب %1</source>
            <translation>نسخ رقم الحساب %1</translation>
        </message>
        <message>
            <source>تم نسخ رقم الحساب</source>
            <translation>تم نسخ رقم الحساب</translation>
        </message>
        <message>
            <source>إرفاق سند التحويل / الحوالة الآن</source>
            <translation>إرفاق سند التحويل / الحوالة الآن</translation>
        </message>
    </context>
    <context>
        <name>PdfTextButton</name>
        <message>
            <source>عرض التقرير PDF</source>
            <translation>عرض التقرير PDF</translation>
        </message>
    </context>
    <context>
        <name>PillReminderContent</name>
        <message>
            <source>تم تسجيل تناول %1 بنجاح</source>
            <translation>تم تسجيل تناول %1 بنجاح</translation>
        </message>
        <message>
            <source>جارٍ التحميل</source>
            <translation>جارٍ التحميل</translation>
        </message>
        <message>
            <source>إعادة المحاولة</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>التزامك الدوائي اليومي</source>
            <translation>التزامك الدوائي اليومي</translation>
        </message>
        <message>
            <source>تسجيل مواعيد الجرعات بانتظام يضمن فعالية خطتك العلاجية وسرعة الشفاء.</source>
            <translation>تسجيل مواعيد الجرعات بانتظام يضمن فعالية خطتك العلاجية وسرعة الشفاء.</translation>
        </message>
        <message>
            <source>الأدوية والوصفات الطبية النشطة اليوم</source>
            <translation>الأدوية والوصفات الطبية النشطة اليوم</translation>
        </message>
        <message>
            <source>تعذر تحميل الوصفات: %1</source>
            <translation>تعذر تحميل الوصفات: %1</translation>
        </message>
        <message>
            <source>لا توجد أدوية أو وصفات نشطة مسجلة في ملفك الطبي.</source>
            <translation>لا توجد أدوية أو وصفات نشطة مسجلة في ملفك الطبي.</translation>
        </message>
        <message>
            <source>سجل الالتزام خلال الأيام السابقة</source>
            <translation>سجل الالتزام خلال الأيام السابقة</translation>
        </message>
        <message>
            <source>تعذر تحميل السجل: %1</source>
            <translation>تعذر تحميل السجل: %1</translation>
        </message>
        <message>
            <source>لا يوجد سجل جرعات سابقة بعد.</source>
            <translation>لا يوجد سجل جرعات سابقة بعد.</translation>
        </message>
    </context>
    <context>
        <name>PillReminderScreen</name>
        <message>
            <source>منبه ومتابعة الأدوية</source>
            <translation>منبه ومتابعة الأدوية</translation>
        </message>
        <message>
            <source>صرف الأدوية من الصيدلية</source>
            <translation>صرف الأدوية من الصيدلية</translation>
        </message>
        <message>
            <source>سجل الدخول لمتابعة أدويتك وتسجيل جرعاتك</source>
            <translation>سجل الدخول لمتابعة أدويتك وتسجيل جرعاتك</translation>
        </message>
    </context>
    <context>
        <name>PrescriptionCard</name>
        <message>
            <source>صرف الدواء وتوصيله:</source>
            <translation>صرف الدواء وتوصيله:</translation>
        </message>
        <message>
            <source>اطلب الدواء الآن (توصيل فوري)</source>
            <translation>اطلب الدواء الآن (توصيل فوري)</translation>
        </message>
        <message>
            <source>اطلب %1 الآن (توصيل فوري)</source>
            <translation>اطلب %1 الآن (توصيل فوري)</translation>
        </message>
        <message>
            <source>%1 • %2 • لمدة %3</source>
            <translation>%1 • %2 • لمدة %3</translation>
        </message>
    </context>
    <context>
        <name>PrescriptionsTab</name>
        <message>
            <source>لا توجد وصفات طبية مسجلة.</source>
            <translation>لا توجد وصفات طبية مسجلة.</translation>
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
        <message>
            <source>تغيير الصورة الشخصية</source>
            <translation>تغيير الصورة الشخصية</translation>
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
        <name>ProfileDetails</name>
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
            <source>كلمات المرور الجديدة غير متطابقة</source>
            <translation>كلمات المرور الجديدة غير متطابقة</translation>
        </message>
        <message>
            <source>تم حفظ وتحديث بيانات الملف الشخصي بنجاح</source>
            <translation>تم حفظ وتحديث بيانات الملف الشخصي بنجاح</translation>
        </message>
        <message>
            <source>اختيار الصورة الشخصية</source>
            <translation>اختيار الصورة الشخصية</translation>
        </message>
        <message>
            <source>البيانات الأساسية</source>
            <translation>البيانات الأساسية</translation>
        </message>
        <message>
            <source>الاسم الكامل *</source>
            <translation>الاسم الكامل *</translation>
        </message>
        <message>
            <source>البريد الإلكتروني (اختياري)</source>
            <translation>البريد الإلكتروني (اختياري)</translation>
        </message>
        <message>
            <source>المدينة / المحافظة</source>
            <translation>المدينة / المحافظة</translation>
        </message>
        <message>
            <source>مثال: صنعاء، عدن، تعز...</source>
            <translation>مثال: صنعاء، عدن، تعز...</translation>
        </message>
        <message>
            <source>تغيير كلمة المرور</source>
            <translation>تغيير كلمة المرور</translation>
        </message>
        <message>
            <source>كلمة المرور الحالية</source>
            <translation>كلمة المرور الحالية</translation>
        </message>
        <message>
            <source>إظهار كلمة المرور الحالية</source>
            <translation>إظهار كلمة المرور الحالية</translation>
        </message>
        <message>
            <source>إخفاء كلمة المرور الحالية</source>
            <translation>إخفاء كلمة المرور الحالية</translation>
        </message>
        <message>
            <source>كلمة المرور الجديدة (6 خانات على الأقل)</source>
            <translation>كلمة المرور الجديدة (6 خانات على الأقل)</translation>
        </message>
        <message>
            <source>إظهار كلمة المرور الجديدة</source>
            <translation>إظهار كلمة المرور الجديدة</translation>
        </message>
        <message>
            <source>إخفاء كلمة المرور الجديدة</source>
            <translation>إخفاء كلمة المرور الجديدة</translation>
        </message>
        <message>
            <source>تأكيد كلمة المرور الجديدة</source>
            <translation>تأكيد كلمة المرور الجديدة</translation>
        </message>
        <message>
            <source>حفظ التعديلات والصورة</source>
            <translation>حفظ التعديلات والصورة</translation>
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
            <source>هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟</source>
            <translation>هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟</translation>
        </message>
        <message>
            <source>إلغاء</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>جواز قيلورا الذكي</source>
            <translation>جواز قيلورا الذكي</translation>
        </message>
    </context>
    <context>
        <name>QuoteCard</name>
        <message>
            <source>عرض %1: %2</source>
            <translation>عرض %1: %2</translation>
        </message>
        <message>
            <source>عرض مقبول</source>
            <translation>عرض مقبول</translation>
        </message>
        <message>
            <source>سعر الوحدة: %1</source>
            <translation>سعر الوحدة: %1</translation>
        </message>
        <message>
            <source>العرض ساري حتى %1</source>
            <translation>العرض ساري حتى %1</translation>
        </message>
    </context>
    <context>
        <name>RadiologyCard</name>
        <message>
            <source>عرض تقرير %1 PDF</source>
            <translation>عرض تقرير %1 PDF</translation>
        </message>
        <message>
            <source>عرض التقرير PDF</source>
            <translation>عرض التقرير PDF</translation>
        </message>
    </context>
    <context>
        <name>RadiologyTab</name>
        <message>
            <source>لا توجد تقارير أشعة مسجلة.</source>
            <translation>لا توجد تقارير أشعة مسجلة.</translation>
        </message>
    </context>
    <context>
        <name>ReadingCard</name>
        <message>
            <source>ملاحظة: %1</source>
            <translation>ملاحظة: %1</translation>
        </message>
        <message>
            <source>تنبيه حرج</source>
            <translation>تنبيه حرج</translation>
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
        <name>ReminderCard</name>
        <message>
            <source>%1 • لمدة %2</source>
            <translation>%1 • لمدة %2</translation>
        </message>
        <message>
            <source>طلب إعادة صرف</source>
            <translation>طلب إعادة صرف</translation>
        </message>
        <message>
            <source>طلب إعادة صرف %1</source>
            <translation>طلب إعادة صرف %1</translation>
        </message>
        <message>
            <source>تخطي الجرعة</source>
            <translation>تخطي الجرعة</translation>
        </message>
        <message>
            <source>تخطي جرعة %1</source>
            <translation>تخطي جرعة %1</translation>
        </message>
        <message>
            <source>تم التناول</source>
            <translation>تم التناول</translation>
        </message>
        <message>
            <source>تم تناول %1</source>
            <translation>تم تناول %1</translation>
        </message>
    </context>
    <context>
        <name>ReportIconButton</name>
        <message>
            <source>عرض التقرير PDF</source>
            <translation>عرض التقرير PDF</translation>
        </message>
    </context>
    <context>
        <name>ReportUploadSheet</name>
        <message>
            <source>تم رفع التقرير بنجاح</source>
            <translation>تم رفع التقرير بنجاح</translation>
        </message>
        <message>
            <source>اختيار ملف التقرير</source>
            <translation>اختيار ملف التقرير</translation>
        </message>
        <message>
            <source>إضافة تقرير طبي خارجي</source>
            <translation>إضافة تقرير طبي خارجي</translation>
        </message>
        <message>
            <source>إغلاق</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>نوع التقرير الطبي *</source>
            <translation>نوع التقرير الطبي *</translation>
        </message>
        <message>
            <source>نوع التقرير الطبي: %1</source>
            <translation>نوع التقرير الطبي: %1</translation>
        </message>
        <message>
            <source>اسم الفحص *</source>
            <translation>اسم الفحص *</translation>
        </message>
        <message>
            <source>ملاحظات سريرية (اختياري)</source>
            <translation>ملاحظات سريرية (اختياري)</translation>
        </message>
        <message>
            <source>الملف المرفق: %1، اختيار ملف آخر</source>
            <translation>الملف المرفق: %1، اختيار ملف آخر</translation>
        </message>
        <message>
            <source>حفظ وإدراج بالملف</source>
            <translation>حفظ وإدراج بالملف</translation>
        </message>
    </context>
    <context>
        <name>RequestAssistant</name>
        <message>
            <source>جاري فتح بطاقة الطوارئ والهوية الطبية...</source>
            <translation>جاري فتح بطاقة الطوارئ والهوية الطبية...</translation>
        </message>
        <message>
            <source>جاري فتح جواز قيلورا الذكي...</source>
            <translation>جاري فتح جواز قيلورا الذكي...</translation>
        </message>
        <message>
            <source>جاري فتح منبه ومتابعة الأدوية اليومية...</source>
            <translation>جاري فتح منبه ومتابعة الأدوية اليومية...</translation>
        </message>
        <message>
            <source>جاري فتح ملفك الطبي والتقارير المخبرية...</source>
            <translation>جاري فتح ملفك الطبي والتقارير المخبرية...</translation>
        </message>
        <message>
            <source>جاري فتح سجل العلامات الحيوية...</source>
            <translation>جاري فتح سجل العلامات الحيوية...</translation>
        </message>
        <message>
            <source>جاري البحث عن الطبيب المطلوب...</source>
            <translation>جاري البحث عن الطبيب المطلوب...</translation>
        </message>
        <message>
            <source>جاري البحث...</source>
            <translation>جاري البحث...</translation>
        </message>
    </context>
    <context>
        <name>RfqDetailScreen</name>
        <message>
            <source>تفاصيل المناقصة</source>
            <translation>تفاصيل المناقصة</translation>
        </message>
        <message>
            <source>حدث خطأ: </source>
            <translation>حدث خطأ: </translation>
        </message>
        <message>
            <source>لم يتم العثور على هذا الطلب، ربما أُغلق أو لم يعد متاحاً.</source>
            <translation>لم يتم العثور على هذا الطلب، ربما أُغلق أو لم يعد متاحاً.</translation>
        </message>
        <message>
            <source>الكمية المطلوبة:</source>
            <translation>الكمية المطلوبة:</translation>
        </message>
        <message>
            <source>المدينة المقصودة:</source>
            <translation>المدينة المقصودة:</translation>
        </message>
        <message>
            <source>السعر المستهدف للوحدة:</source>
            <translation>السعر المستهدف للوحدة:</translation>
        </message>
        <message>
            <source>ينتهي في:</source>
            <translation>ينتهي في:</translation>
        </message>
        <message>
            <source>صاحب الطلب:</source>
            <translation>صاحب الطلب:</translation>
        </message>
        <message>
            <source>المواصفات المطلوبة</source>
            <translation>المواصفات المطلوبة</translation>
        </message>
        <message>
            <source>عروض الموردين</source>
            <translation>عروض الموردين</translation>
        </message>
        <message>
            <source>لم تصل عروض من الموردين لهذا الطلب بعد.</source>
            <translation>لم تصل عروض من الموردين لهذا الطلب بعد.</translation>
        </message>
    </context>
    <context>
        <name>RfqFormScreen</name>
        <message>
            <source>طلب دواء أو مستلزم خاص</source>
            <translation>طلب دواء أو مستلزم خاص</translation>
        </message>
        <message>
            <source>تم إرسال الطلب لجميع الموردين المعتمدين</source>
            <translation>تم إرسال الطلب لجميع الموردين المعتمدين</translation>
        </message>
        <message>
            <source>اسم الدواء أو المستلزم المطلوب *</source>
            <translation>اسم الدواء أو المستلزم المطلوب *</translation>
        </message>
        <message>
            <source>الكمية المطلوبة *</source>
            <translation>الكمية المطلوبة *</translation>
        </message>
        <message>
            <source>المدينة / المحافظة المقصودة *</source>
            <translation>المدينة / المحافظة المقصودة *</translation>
        </message>
        <message>
            <source>المواصفات، التركيز والشركة المطلوبة</source>
            <translation>المواصفات، التركيز والشركة المطلوبة</translation>
        </message>
        <message>
            <source>نشر الطلب لشبكة الموردين</source>
            <translation>نشر الطلب لشبكة الموردين</translation>
        </message>
        <message>
            <source>سجل الدخول لنشر طلبك لشبكة الموردين</source>
            <translation>سجل الدخول لنشر طلبك لشبكة الموردين</translation>
        </message>
    </context>
    <context>
        <name>RfqListScreen</name>
        <message>
            <source>مناقصات الأدوية (RFQ)</source>
            <translation>مناقصات الأدوية (RFQ)</translation>
        </message>
        <message>
            <source>نشر طلب استفسار جديد</source>
            <translation>نشر طلب استفسار جديد</translation>
        </message>
        <message>
            <source>حدث خطأ: </source>
            <translation>حدث خطأ: </translation>
        </message>
        <message>
            <source>لا توجد مناقصات نشطة حالياً.</source>
            <translation>لا توجد مناقصات نشطة حالياً.</translation>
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
        <name>SuggestionChip</name>
        <message>
            <source>اقتراح: %1</source>
            <translation>اقتراح: %1</translation>
        </message>
    </context>
    <context>
        <name>VaccinationsScreen</name>
        <message>
            <source>التطعيمات</source>
            <translation>التطعيمات</translation>
        </message>
        <message>
            <source>عرض جدول لقاحات: </source>
            <translation>عرض جدول لقاحات: </translation>
        </message>
        <message>
            <source>حسابي الشخصي</source>
            <translation>حسابي الشخصي</translation>
        </message>
        <message>
            <source>عرض جدول لقاحات: %1</source>
            <translation>عرض جدول لقاحات: %1</translation>
        </message>
        <message>
            <source>حدث خطأ في تحميل جدول التطعيمات: </source>
            <translation>حدث خطأ في تحميل جدول التطعيمات: </translation>
        </message>
        <message>
            <source>لا توجد لقاحات مسجلة حالياً.</source>
            <translation>لا توجد لقاحات مسجلة حالياً.</translation>
        </message>
    </context>
    <context>
        <name>VideoCallScreen</name>
        <message>
            <source>الاستشارة المرئية</source>
            <translation>الاستشارة المرئية</translation>
        </message>
        <message>
            <source>إنهاء الجلسة العلاجية</source>
            <translation>إنهاء الجلسة العلاجية</translation>
        </message>
        <message>
            <source>هل ترغب في إنهاء الاستشارة المرئية الآن؟</source>
            <translation>هل ترغب في إنهاء الاستشارة المرئية الآن؟</translation>
        </message>
        <message>
            <source>متابعة المكالمة</source>
            <translation>متابعة المكالمة</translation>
        </message>
        <message>
            <source>إنهاء المكالمة</source>
            <translation>إنهاء المكالمة</translation>
        </message>
        <message>
            <source>صورة الطبيب</source>
            <translation>صورة الطبيب</translation>
        </message>
        <message>
            <source>جاري الاتصال</source>
            <translation>جاري الاتصال</translation>
        </message>
        <message>
            <source>جاري الاتصال بالعيادة الافتراضية...</source>
            <translation>جاري الاتصال بالعيادة الافتراضية...</translation>
        </message>
        <message>
            <source>إعادة المحاولة</source>
            <translation>إعادة المحاولة</translation>
        </message>
        <message>
            <source>رجوع</source>
            <translation>رجوع</translation>
        </message>
        <message>
            <source>عيادة %1 الافتراضية</source>
            <translation>عيادة %1 الافتراضية</translation>
        </message>
        <message>
            <source>بانتظار انضمام الطبيب إلى الغرفة المرئية...</source>
            <translation>بانتظار انضمام الطبيب إلى الغرفة المرئية...</translation>
        </message>
        <message>
            <source>مدة الانتظار %1</source>
            <translation>مدة الانتظار %1</translation>
        </message>
        <message>
            <source>مدة المكالمة %1</source>
            <translation>مدة المكالمة %1</translation>
        </message>
        <message>
            <source>تبديل الكاميرا</source>
            <translation>تبديل الكاميرا</translation>
        </message>
        <message>
            <source>صورتك</source>
            <translation>صورتك</translation>
        </message>
        <message>
            <source>تشغيل الميكروفون</source>
            <translation>تشغيل الميكروفون</translation>
        </message>
        <message>
            <source>كتم الميكروفون</source>
            <translation>كتم الميكروفون</translation>
        </message>
        <message>
            <source>تشغيل الكاميرا</source>
            <translation>تشغيل الكاميرا</translation>
        </message>
        <message>
            <source>إيقاف الكاميرا</source>
            <translation>إيقاف الكاميرا</translation>
        </message>
    </context>
    <context>
        <name>VitalTypeChip</name>
        <message>
            <source>محدد</source>
            <translation>محدد</translation>
        </message>
    </context>
    <context>
        <name>VitalsPromotion</name>
        <message>
            <source>هل تحتاج جهاز فحص معتمد؟</source>
            <translation>هل تحتاج جهاز فحص معتمد؟</translation>
        </message>
        <message>
            <source>أجهزة قياس الضغط والسكر المنزلية متوفرة بالمتجر الطبي</source>
            <translation>أجهزة قياس الضغط والسكر المنزلية متوفرة بالمتجر الطبي</translation>
        </message>
        <message>
            <source>تسوق الآن</source>
            <translation>تسوق الآن</translation>
        </message>
        <message>
            <source>تسوق الآن: أجهزة القياس في المتجر الطبي</source>
            <translation>تسوق الآن: أجهزة القياس في المتجر الطبي</translation>
        </message>
    </context>
    <context>
        <name>VitalsScreen</name>
        <message>
            <source>المؤشرات الحيوية</source>
            <translation>المؤشرات الحيوية</translation>
        </message>
        <message>
            <source>إضافة قراءة</source>
            <translation>إضافة قراءة</translation>
        </message>
        <message>
            <source>حدث خطأ: </source>
            <translation>حدث خطأ: </translation>
        </message>
        <message>
            <source>لا توجد قراءات مسجلة في هذا القسم</source>
            <translation>لا توجد قراءات مسجلة في هذا القسم</translation>
        </message>
        <message>
            <source>تسجيل أول قراءة</source>
            <translation>تسجيل أول قراءة</translation>
        </message>
    </context>
    <context>
        <name>qelora::AdherenceEntry</name>
        <message>
            <source>دواء</source>
            <translation>دواء</translation>
        </message>
        <message>
            <source>تم التناول</source>
            <translation>تم التناول</translation>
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
        <message>
            <source>فشل تحديث الملف الشخصي</source>
            <translation>فشل تحديث الملف الشخصي</translation>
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
        <name>qelora::EmergencyRecord</name>
        <message>
            <source>غير معروفة</source>
            <translation>غير معروفة</translation>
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
        <name>qelora::GuideItem</name>
        <message>
            <source>رمز التشخيص الدولي: %1</source>
            <translation>رمز التشخيص الدولي: %1</translation>
        </message>
    </context>
    <context>
        <name>qelora::LabInterpretation</name>
        <message>
            <source>طبيعي وممتاز (Normal)</source>
            <translation>طبيعي وممتاز (Normal)</translation>
        </message>
        <message>
            <source>مستوى السكر التراكمي ضمن المعدل الطبيعي للشخص غير المصاب بالسكري.</source>
            <translation>مستوى السكر التراكمي ضمن المعدل الطبيعي للشخص غير المصاب بالسكري.</translation>
        </message>
        <message>
            <source>حافظ على نظامك الغذائي والنشاط البدني المعتاد.</source>
            <translation>حافظ على نظامك الغذائي والنشاط البدني المعتاد.</translation>
        </message>
        <message>
            <source>مرحلة ما قبل السكري (Pre-Diabetes)</source>
            <translation>مرحلة ما قبل السكري (Pre-Diabetes)</translation>
        </message>
        <message>
            <source>مستوى السكر أعلى قليلاً من المعدل الطبيعي، مما يشير إلى قابلية للإصابة بالسكري.</source>
            <translation>مستوى السكر أعلى قليلاً من المعدل الطبيعي، مما يشير إلى قابلية للإصابة بالسكري.</translation>
        </message>
        <message>
            <source>ينصح بتقليل السكريات وممارسة المشي 30 دقيقة يومياً.</source>
            <translation>ينصح بتقليل السكريات وممارسة المشي 30 دقيقة يومياً.</translation>
        </message>
        <message>
            <source>مرتفع - يتطلب مراجعة الطبيب</source>
            <translation>مرتفع - يتطلب مراجعة الطبيب</translation>
        </message>
        <message>
            <source>مستوى السكر التراكمي مرتفع، مما يدل على عدم انتظام السكر خلال الأشهر الثلاثة الماضية.</source>
            <translation>مستوى السكر التراكمي مرتفع، مما يدل على عدم انتظام السكر خلال الأشهر الثلاثة الماضية.</translation>
        </message>
        <message>
            <source>يرجى مراجعة طبيبك المعالج لضبط وتعديل جرعات العلاج.</source>
            <translation>يرجى مراجعة طبيبك المعالج لضبط وتعديل جرعات العلاج.</translation>
        </message>
        <message>
            <source>هبوط حاد في السكر (Hypoglycemia)</source>
            <translation>هبوط حاد في السكر (Hypoglycemia)</translation>
        </message>
        <message>
            <source>مستوى السكر منخفض جداً دون الحد الآمن (أقل من 70 mg/dL).</source>
            <translation>مستوى السكر منخفض جداً دون الحد الآمن (أقل من 70 mg/dL).</translation>
        </message>
        <message>
            <source>تناول عصير فواكه أو ملعقة عسل فوراً واستشر طبيبك لتعديل الأدوية.</source>
            <translation>تناول عصير فواكه أو ملعقة عسل فوراً واستشر طبيبك لتعديل الأدوية.</translation>
        </message>
        <message>
            <source>طبيعي ومثالي</source>
            <translation>طبيعي ومثالي</translation>
        </message>
        <message>
            <source>مستوى سكر الصائم طبيعي ومستقر.</source>
            <translation>مستوى سكر الصائم طبيعي ومستقر.</translation>
        </message>
        <message>
            <source>واصل نمط الحياة الصحي.</source>
            <translation>واصل نمط الحياة الصحي.</translation>
        </message>
        <message>
            <source>مرتفع نسبياً (مرحلة إنذار)</source>
            <translation>مرتفع نسبياً (مرحلة إنذار)</translation>
        </message>
        <message>
            <source>قراءة سكر الصائم تقع في نطاق ما قبل السكري.</source>
            <translation>قراءة سكر الصائم تقع في نطاق ما قبل السكري.</translation>
        </message>
        <message>
            <source>احرص على تقليل الكربوهيدرات والسكريات البسيطة.</source>
            <translation>احرص على تقليل الكربوهيدرات والسكريات البسيطة.</translation>
        </message>
        <message>
            <source>مرتفع (داء السكري)</source>
            <translation>مرتفع (داء السكري)</translation>
        </message>
        <message>
            <source>مستوى السكر الصائم يتجاوز 126 mg/dL.</source>
            <translation>مستوى السكر الصائم يتجاوز 126 mg/dL.</translation>
        </message>
        <message>
            <source>يجب مناقشة بدء الخطة العلاجية مع طبيب الغدد والسكري.</source>
            <translation>يجب مناقشة بدء الخطة العلاجية مع طبيب الغدد والسكري.</translation>
        </message>
        <message>
            <source>وظائف كلى سليمة</source>
            <translation>وظائف كلى سليمة</translation>
        </message>
        <message>
            <source>نسبة تنقية الكلى للسموم ممتازة وضمن النطاق الطبيعي.</source>
            <translation>نسبة تنقية الكلى للسموم ممتازة وضمن النطاق الطبيعي.</translation>
        </message>
        <message>
            <source>احرص على شرب 2-3 لتر ماء يومياً.</source>
            <translation>احرص على شرب 2-3 لتر ماء يومياً.</translation>
        </message>
        <message>
            <source>ارتفاع في وظائف الكلى</source>
            <translation>ارتفاع في وظائف الكلى</translation>
        </message>
        <message>
            <source>مستوى الكرياتينين مرتفع، مما يتطلب تقييم كفاءة عمل الكليتين واستبعاد الجفاف أو تأثير الأدوية.</source>
            <translation>مستوى الكرياتينين مرتفع، مما يتطلب تقييم كفاءة عمل الكليتين واستبعاد الجفاف أو تأثير الأدوية.</translation>
        </message>
        <message>
            <source>يرجى مراجعة طبيبك وتجنب المسكنات القوية (NSAIDs).</source>
            <translation>يرجى مراجعة طبيبك وتجنب المسكنات القوية (NSAIDs).</translation>
        </message>
        <message>
            <source>تقرير صادر ومعتمد</source>
            <translation>تقرير صادر ومعتمد</translation>
        </message>
        <message>
            <source>تم توثيق نتيجة الفحص رسمياً في ملفك الطبي الإلكتروني.</source>
            <translation>تم توثيق نتيجة الفحص رسمياً في ملفك الطبي الإلكتروني.</translation>
        </message>
        <message>
            <source>ناقش نتيجة الفحص مع طبيبك في زيارتك القادمة.</source>
            <translation>ناقش نتيجة الفحص مع طبيبك في زيارتك القادمة.</translation>
        </message>
        <message>
            <source>💡 إرشاد المريض: %1</source>
            <translation>💡 إرشاد المريض: %1</translation>
        </message>
    </context>
    <context>
        <name>qelora::MedicalFile</name>
        <message>
            <source>فحص مخبري</source>
            <translation>فحص مخبري</translation>
        </message>
        <message>
            <source>فحص أشعة</source>
            <translation>فحص أشعة</translation>
        </message>
        <message>
            <source>تصوير طبي</source>
            <translation>تصوير طبي</translation>
        </message>
        <message>
            <source>دواء</source>
            <translation>دواء</translation>
        </message>
    </context>
    <context>
        <name>qelora::MedicationSafety</name>
        <message>
            <source>تحذير حساسية دوائية خطيرة!</source>
            <translation>تحذير حساسية دوائية خطيرة!</translation>
        </message>
        <message>
            <source>لديك حساسية موثقة من عائلة (%1)، ودواء (%2) ينتمي إلى هذه العائلة ويشكل خطراً تحسسياً.</source>
            <translation>لديك حساسية موثقة من عائلة (%1)، ودواء (%2) ينتمي إلى هذه العائلة ويشكل خطراً تحسسياً.</translation>
        </message>
        <message>
            <source>تعارض دوائي حرج!</source>
            <translation>تعارض دوائي حرج!</translation>
        </message>
        <message>
            <source>تناول (%1) مع (%2) يضاعف خطر النزيف الحاد أو التأثيرات الجانبية الحرجة. استشر طبيبك فوراً.</source>
            <translation>تناول (%1) مع (%2) يضاعف خطر النزيف الحاد أو التأثيرات الجانبية الحرجة. استشر طبيبك فوراً.</translation>
        </message>
    </context>
    <context>
        <name>qelora::PaymentProofForm</name>
        <message>
            <source>إرفاق صورة السند أو الإشعار *</source>
            <translation>إرفاق صورة السند أو الإشعار *</translation>
        </message>
        <message>
            <source>صورة السند أو الإشعار</source>
            <translation>صورة السند أو الإشعار</translation>
        </message>
        <message>
            <source>صيغة الملف غير مدعومة، يرجى اختيار صورة JPG أو PNG أو ملف PDF</source>
            <translation>صيغة الملف غير مدعومة، يرجى اختيار صورة JPG أو PNG أو ملف PDF</translation>
        </message>
        <message>
            <source>لا يوجد حساب للبائع يمكن إرسال السند إليه، يرجى التواصل مع البائع</source>
            <translation>لا يوجد حساب للبائع يمكن إرسال السند إليه، يرجى التواصل مع البائع</translation>
        </message>
        <message>
            <source>يرجى إدخال رقم الحوالة أو رقم الإشعار البنكي</source>
            <translation>يرجى إدخال رقم الحوالة أو رقم الإشعار البنكي</translation>
        </message>
        <message>
            <source>يرجى إرفاق صورة السند أو الإشعار</source>
            <translation>يرجى إرفاق صورة السند أو الإشعار</translation>
        </message>
    </context>
    <context>
        <name>qelora::ProfileForm</name>
        <message>
            <source>يرجى كتابة الاسم</source>
            <translation>يرجى كتابة الاسم</translation>
        </message>
        <message>
            <source>الصورة الشخصية</source>
            <translation>الصورة الشخصية</translation>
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
        <name>qelora::ReportUploader</name>
        <message>
            <source>فحص مخبري (تحليل دم / مختبر)</source>
            <translation>فحص مخبري (تحليل دم / مختبر)</translation>
        </message>
        <message>
            <source>فحص أشعة وتصوير طبي (رنين / مقطعية / X-Ray)</source>
            <translation>فحص أشعة وتصوير طبي (رنين / مقطعية / X-Ray)</translation>
        </message>
        <message>
            <source>صيغة الملف غير مدعومة، يرجى اختيار ملف PDF أو صورة PNG أو JPG</source>
            <translation>صيغة الملف غير مدعومة، يرجى اختيار ملف PDF أو صورة PNG أو JPG</translation>
        </message>
        <message>
            <source>فشل رفع التقرير الطبي</source>
            <translation>فشل رفع التقرير الطبي</translation>
        </message>
        <message>
            <source>إرفاق ملف التقرير *</source>
            <translation>إرفاق ملف التقرير *</translation>
        </message>
        <message>
            <source>تقرير طبي</source>
            <translation>تقرير طبي</translation>
        </message>
    </context>
    <context>
        <name>qelora::TelemedicineSession</name>
        <message>
            <source>تعذّر تشغيل الاتصال المرئي على هذا الجهاز. تأكد من تثبيت مكوّنات الصوت والصورة ثم أعد المحاولة.</source>
            <translation>تعذّر تشغيل الاتصال المرئي على هذا الجهاز. تأكد من تثبيت مكوّنات الصوت والصورة ثم أعد المحاولة.</translation>
        </message>
        <message>
            <source>تعذّر فتح الكاميرا. تأكد من توصيلها وأنها غير مستخدمة في برنامج آخر، ثم أعد المحاولة.</source>
            <translation>تعذّر فتح الكاميرا. تأكد من توصيلها وأنها غير مستخدمة في برنامج آخر، ثم أعد المحاولة.</translation>
        </message>
        <message>
            <source>تعذّر فتح الميكروفون. تأكد من توصيله وأنه غير مستخدم في برنامج آخر، ثم أعد المحاولة.</source>
            <translation>تعذّر فتح الميكروفون. تأكد من توصيله وأنه غير مستخدم في برنامج آخر، ثم أعد المحاولة.</translation>
        </message>
        <message>
            <source>تعذّر تجهيز الاتصال بالطبيب. أعد المحاولة.</source>
            <translation>تعذّر تجهيز الاتصال بالطبيب. أعد المحاولة.</translation>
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
