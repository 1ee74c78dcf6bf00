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
        <location filename="../src/features/auth/AuthForms.cpp" line="18"/>
        <source>كلمة المرور لا تقل عن 6 خانات</source>
        <translation>The password must be at least 6 characters</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="23"/>
        <location filename="../src/features/auth/AuthForms.cpp" line="29"/>
        <location filename="../src/features/auth/AuthForms.cpp" line="42"/>
        <source>مطلوب</source>
        <translation>Required</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="31"/>
        <source>رقم يمني غير صحيح (7x-xxxxxxx)</source>
        <translation>Invalid Yemeni number (7x-xxxxxxx)</translation>
    </message>
    <message>
        <location filename="../src/features/auth/AuthForms.cpp" line="37"/>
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
        <location filename="../src/core/api/ApiFailure.h" line="79"/>
        <source>لا يوجد اتصال بالإنترنت.</source>
        <translation>No internet connection.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="80"/>
        <source>تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم.</source>
        <translation>Could not connect to the Qelora server. Please check your internet connection or the server settings.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="83"/>
        <source>انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى.</source>
        <translation>The server took too long to respond. Please try again.</translation>
    </message>
    <message>
        <location filename="../src/core/api/ApiFailure.h" line="85"/>
        <source>حدث خطأ في معالجة طلبك لدى الخادم.</source>
        <translation>An error occurred while the server was processing your request.</translation>
    </message>
</context>
</TS>
