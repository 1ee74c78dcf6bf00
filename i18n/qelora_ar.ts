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
        <location filename="../src/features/auth/AuthForms.cpp" line="18"/>
        <source>كلمة المرور لا تقل عن 6 خانات</source>
        <translation>كلمة المرور لا تقل عن 6 خانات</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="23"/>
        <location filename="../src/features/auth/AuthForms.cpp" line="29"/>
        <location filename="../src/features/auth/AuthForms.cpp" line="42"/>
        <source>مطلوب</source>
        <translation>مطلوب</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="31"/>
        <source>رقم يمني غير صحيح (7x-xxxxxxx)</source>
        <translation>رقم يمني غير صحيح (7x-xxxxxxx)</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="37"/>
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
        <location filename="../src/core/api/ApiFailure.h" line="79"/>
        <source>لا يوجد اتصال بالإنترنت.</source>
        <translation>لا يوجد اتصال بالإنترنت.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="80"/>
        <source>تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم.</source>
        <translation>تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="83"/>
        <source>انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.</source>
        <translation>انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="85"/>
        <source>حدث خطأ في معالجة طلبك لدى الخادم.</source>
        <translation>حدث خطأ في معالجة طلبك لدى الخادم.</translation>
    </message>
</context>
</TS>
