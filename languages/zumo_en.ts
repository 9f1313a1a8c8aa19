<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Калькулятор калорий Zumo %1</source>
        <translation>Zumo Calorie Calculator %1</translation>
    </message>
    <message>
        <source>Форма обратной связи</source>
        <translation>Feedback form</translation>
    </message>
    <message>
        <source>Ваш e-mail адрес</source>
        <translation>Your e-mail address</translation>
    </message>
    <message>
        <source>Напишите ваш e-mail адрес</source>
        <translation>Write your e-mail address</translation>
    </message>
    <message>
        <source>Отправить</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Написать письмо</source>
        <translation>Write a letter</translation>
    </message>
    <message>
        <source>Написать письмо на %1</source>
        <translation>Write a letter to %1</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сообщение не отправлено: %1</source>
        <translation>The message was not sent: %1</translation>
    </message>
    <message>
        <source>Спасибо, Ваше сообщение отправлено!</source>
        <translation>Thank you, your message has been sent!</translation>
    </message>
    <message>
        <source>Не удалось открыть почтовую программу. Напишите нам на %1.</source>
        <translation>Could not open the mail program. Write to us at %1.</translation>
    </message>
</context>
<context>
    <name>ActivityBase</name>
    <message>
        <source>базу видов деятельности</source>
        <translation>the activity base</translation>
    </message>
    <message>
        <source>ваши виды деятельности</source>
        <translation>your activities</translation>
    </message>
</context>
<context>
    <name>ActivityDialog</name>
    <message>
        <source>Добавить новый вид деятельности</source>
        <translation>Add a new activity</translation>
    </message>
    <message>
        <source>Вид деятельности</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>ккал / кг (час)</source>
        <translation>kcal / kg (hour)</translation>
    </message>
    <message>
        <source>Добавляйте новые виды деятельности, если вы их не нашли на вкладке сжигателя калорий</source>
        <translation>Add new activities here if you could not find them on the &quot;Burner&quot; tab</translation>
    </message>
    <message>
        <source>Для примера &quot;Бег вверх по ступенькам&quot; - сжигает 12,9 ККал на килограмм веса в час.</source>
        <translation>For example, &quot;Running up stairs&quot; burns 12,9 kcal per kilogram of body weight per hour.</translation>
    </message>
    <message>
        <source>Название вида деятельности</source>
        <translation>Name of the activity</translation>
    </message>
    <message>
        <source>ккал на</source>
        <translation>kcal per</translation>
    </message>
    <message>
        <source>килограмм веса в час</source>
        <translation>kilogram of body weight per hour</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>ваши виды деятельности</source>
        <translation>your activities</translation>
    </message>
    <message>
        <source>Вы не сохранили внесенные изменения в базу сжигателя калорий, сохранить?</source>
        <translation>You have not saved your changes to the calorie burner base. Save them?</translation>
    </message>
    <message>
        <source>Сперва нужно заполнить, сколько калорий в час на килограмм веса вы сожжете на этом виде деятельности.</source>
        <translation>First fill in how many kcal per kilogram of body weight per hour you burn with this activity.</translation>
    </message>
</context>
<context>
    <name>BackupArchive</name>
    <message>
        <source>опись копии не читается: %1</source>
        <translation>the backup&apos;s manifest cannot be read: %1</translation>
    </message>
    <message>
        <source>опись копии не той формы или не этого профиля</source>
        <translation>the backup&apos;s manifest is not of the right form or not of this profile</translation>
    </message>
    <message>
        <source>опись копии обрывается</source>
        <translation>the backup&apos;s manifest is cut short</translation>
    </message>
    <message>
        <source>строка %1 описи испорчена</source>
        <translation>line %1 of the manifest is damaged</translation>
    </message>
    <message>
        <source>%1: не удалось создать папку</source>
        <translation>%1: the folder could not be created</translation>
    </message>
    <message>
        <source>файл %1 копии отсутствует или изменён</source>
        <translation>file %1 of the backup is missing or changed</translation>
    </message>
    <message>
        <source>%1 — ссылка на другую папку, туда копия не пишется</source>
        <translation>%1 is a link to another folder; a backup is not written there</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Резервных копий профиля &quot;%1&quot; пока нет: копия делается при первом сохранении каждого дня.</source>
        <translation>The profile &quot;%1&quot; has no backups yet: a backup is made at the first save of each day.</translation>
    </message>
    <message>
        <source>Восстановить профиль &quot;%1&quot; и общие файлы (свои продукты, порции, рецепты, занятия, упражнения и лекарства) из копии от %2?
Нынешние данные сначала будут сохранены в новую резервную копию.</source>
        <translation>Restore the profile &quot;%1&quot; and the shared files (your products, portions, recipes, activities, exercises and medicines) from the backup of %2?
The present data will first be kept in a new backup.</translation>
    </message>
    <message>
        <source>Данные восстановлены из копии от %1.</source>
        <translation>The data were restored from the backup of %1.</translation>
    </message>
</context>
<context>
    <name>BaseLines</name>
    <message>
        <source>Не удалось прочитать %1 &quot;%2&quot;: %3</source>
        <translation>Could not read %1 &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>BaseRefresh</name>
    <message>
        <source>Адрес сервиса не задан, база продуктов не может быть обновлена.</source>
        <translation>The service address is not set, so the product base cannot be updated.</translation>
    </message>
    <message>
        <source>База актуальна.</source>
        <translation>The base is up to date.</translation>
    </message>
    <message>
        <source>База успешно обновлена! Продукты добавлены к текущей базе).</source>
        <translation>The base has been updated! The products were added to the current base.</translation>
    </message>
    <message>
        <source>Попытка обновить базу не удалась. Проверьте доступность сайта %1 в браузере
или попробуйте обновиться позднее. Возможно ведутся работы на сервере.</source>
        <translation>The base could not be updated. Check in a browser that the site %1 can be reached
or try again later. The server may be under maintenance.</translation>
    </message>
</context>
<context>
    <name>Bases</name>
    <message>
        <source>Не удалось сохранить порции: %1</source>
        <translation>Could not save the portions: %1</translation>
    </message>
</context>
<context>
    <name>BurnerSummary</name>
    <message>
        <source>Вы примерно сожгли: %1 ккал | </source>
        <translation>You burned about %1 kcal | </translation>
    </message>
    <message>
        <source>%1 часов, </source>
        <translation>%1 h, </translation>
    </message>
    <message>
        <source>%1 минут.</source>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>Расчет для указаного веса (%1 кг)</source>
        <translation>Computed for the weight given (%1 kg)</translation>
    </message>
    <message>
        <source>Слишком большое время: %1 минут.</source>
        <translation>The time is too long: %1 minutes.</translation>
    </message>
</context>
<context>
    <name>BurnerTab</name>
    <message>
        <source>Вид деятельности</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Минут</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>ккал</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Часов</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Ввести часть слова и выбрать из списка</source>
        <translation>Type part of a word and pick from the list</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Сжечь!</source>
        <translation>Burn!</translation>
    </message>
    <message>
        <source>Добавить новый вид деятельности</source>
        <translation>Add a new activity</translation>
    </message>
    <message>
        <source>Заполните минуты.</source>
        <translation>Fill in the minutes.</translation>
    </message>
    <message>
        <source>Заполните калории.</source>
        <translation>Fill in the kcal.</translation>
    </message>
    <message>
        <source>Заполните вид деятельности.</source>
        <translation>Fill in the activity.</translation>
    </message>
    <message>
        <source>Удалить - %1?</source>
        <translation>Delete %1?</translation>
    </message>
</context>
<context>
    <name>CalendarLanguage</name>
    <message>
        <source>ru_RU</source>
        <comment>the locale of the translation: the calendars name their months and days in it</comment>
        <translation>en_GB</translation>
    </message>
</context>
<context>
    <name>DailyBackup</name>
    <message>
        <source>Не удалось сделать ежедневную резервную копию данных:
%1

Дневник сохраняется как обычно; копию программа попробует сделать при следующем запуске.</source>
        <translation>The daily backup of your data could not be made:
%1

The diary is saved as usual; the program will try the backup again at its next start.</translation>
    </message>
</context>
<context>
    <name>DayPageUpload</name>
    <message>
        <source>Сервис не вернул ссылку на страницу.</source>
        <translation>The service did not return a link to the page.</translation>
    </message>
</context>
<context>
    <name>DayPicker</name>
    <message>
        <source>Выбрать другой день</source>
        <translation>Choose another day</translation>
    </message>
</context>
<context>
    <name>DayReport</name>
    <message>
        <source>Отчет составлен в программе </source>
        <translation>Report made with </translation>
    </message>
    <message>
        <source>Калькулятор калорий Zumo</source>
        <translation>Zumo calorie calculator</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Калькулятор калорий Zumo</source>
        <translation>Zumo calorie calculator</translation>
    </message>
</context>
<context>
    <name>DiaryGauges</name>
    <message>
        <source>Показывать промежуточные итоги</source>
        <translation>Show meal totals</translation>
    </message>
    <message>
        <source>Новый прием при разнице (мин)</source>
        <translation>New meal after a gap of (min)</translation>
    </message>
    <message>
        <source>в минутах</source>
        <translation>in minutes</translation>
    </message>
    <message>
        <source>БЖУ</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Сбалансированность питания (установить свою норму БЖУ)</source>
        <translation>Nutrient balance (set your own protein, fat and carb norm)</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>Превышение установленной нормы</source>
        <translation>Over the norm set</translation>
    </message>
    <message>
        <source>Превышение лимита</source>
        <translation>Over the limit</translation>
    </message>
    <message>
        <source>Лимит: %1</source>
        <translation>Limit: %1</translation>
    </message>
    <message>
        <source>Норма: %1</source>
        <translation>Norm: %1</translation>
    </message>
</context>
<context>
    <name>DiaryTab</name>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Грамм</source>
        <translation>Grams</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>Ккал</source>
        <translation>Kcal</translation>
    </message>
    <message>
        <source>ГИ</source>
        <translation>GI</translation>
    </message>
    <message>
        <source>ХЕ</source>
        <translation>BU</translation>
    </message>
    <message>
        <source>ГН</source>
        <translation>GL</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Сегодня мой вес:</source>
        <translation>My weight today:</translation>
    </message>
    <message>
        <source>Делайте измерение каждый день в одно и тоже время (к примеру с утра)</source>
        <translation>Weigh yourself every day at the same time (in the morning, for example)</translation>
    </message>
    <message>
        <source>Меры веса продуктов</source>
        <translation>Household measures of products</translation>
    </message>
    <message>
        <source>Гликемический индекс</source>
        <translation>Glycaemic index</translation>
    </message>
    <message>
        <source>H20</source>
        <translation>H2O</translation>
    </message>
    <message>
        <source>Потребность организма в чистой воде (60% от общего количества жидкости)</source>
        <translation>Your body&apos;s need for plain water (60% of all the fluid it needs)</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Удалить &quot;%1&quot;?</source>
        <translation>Delete &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Удалить - %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>Копировать HTML</source>
        <translation>Copy HTML</translation>
    </message>
    <message>
        <source>Копировать для форума</source>
        <translation>Copy for a forum</translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>Clear all</translation>
    </message>
</context>
<context>
    <name>DiaryTotals</name>
    <message>
        <source>%1 г</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1 ккал</source>
        <translation>%1 kcal</translation>
    </message>
    <message>
        <source>Итого за %1-й прием пищи:</source>
        <translation>Total of meal %1:</translation>
    </message>
    <message>
        <source>XE: %1</source>
        <translation>BU: %1</translation>
    </message>
    <message>
        <source>Баланс %1/%2/%3  |  Итого за день: </source>
        <translation>Balance %1/%2/%3  |  Day total: </translation>
    </message>
</context>
<context>
    <name>DietitianReport</name>
    <message>
        <source>Отчет для диетолога</source>
        <translation>Report for a dietitian</translation>
    </message>
    <message>
        <source>Не удалось начать запись PDF.</source>
        <translation>Could not start writing the PDF.</translation>
    </message>
    <message>
        <source>Отчет %1 - %2.pdf</source>
        <translation>Report %1 - %2.pdf</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Отчет для диетолога готов, открыть файл?</source>
        <translation>The report for a dietitian is ready. Open the file?</translation>
    </message>
</context>
<context>
    <name>EditPopup</name>
    <message>
        <source>Введите произвольный текст</source>
        <translation>Type any text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Изменить количество</source>
        <translation>Change the amount</translation>
    </message>
    <message>
        <source>Изменить время</source>
        <translation>Change the time</translation>
    </message>
</context>
<context>
    <name>EntryLine</name>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Продукт</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Порция</source>
        <translation>Portion</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Ж</source>
        <translation>F</translation>
    </message>
    <message>
        <source>У</source>
        <translation>C</translation>
    </message>
    <message>
        <source>ККал</source>
        <translation>Kcal</translation>
    </message>
    <message>
        <source>ХЕ</source>
        <translation>BU</translation>
    </message>
    <message>
        <source>Двойной клик чтобы установить/сбросить время добавления (если не установлено добавляет текущим временем)</source>
        <translation>Double-click to set or reset the time of the entry (without it the current time is used)</translation>
    </message>
    <message>
        <source>Ввести часть названия и выбрать из списка (обратить внимание на способ приготовления, некоторые продукты указаны в сыром виде)</source>
        <translation>Type part of the name and pick from the list (mind how it is cooked: some products are listed raw)</translation>
    </message>
    <message>
        <source>Поиск по базе</source>
        <translation>Search the base</translation>
    </message>
    <message>
        <source>Найти продукты Онлайн</source>
        <translation>Find products online</translation>
    </message>
    <message>
        <source>Очистить (Ctrl+Q)</source>
        <translation>Clear (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Количество в граммах (введите любое значение, запятая разделитель)</source>
        <translation>Amount in grams (any value, with a comma as the decimal separator)</translation>
    </message>
    <message>
        <source>Съесть</source>
        <translation>Eat</translation>
    </message>
</context>
<context>
    <name>ExerciseBase</name>
    <message>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Снаряд</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Часть тела</source>
        <translation>Body part</translation>
    </message>
    <message>
        <source>Мышца</source>
        <translation>Muscle</translation>
    </message>
    <message>
        <source>базу упражнений</source>
        <translation>the exercise base</translation>
    </message>
    <message>
        <source>ваши упражнения</source>
        <translation>your exercises</translation>
    </message>
</context>
<context>
    <name>ExerciseDialog</name>
    <message>
        <source>Добавить упражнение в базу</source>
        <translation>Add an exercise to the base</translation>
    </message>
    <message>
        <source>Введите название упражнения</source>
        <translation>Enter the name of the exercise</translation>
    </message>
    <message>
        <source>Снаряд</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Часть тела</source>
        <translation>Body part</translation>
    </message>
    <message>
        <source>Мыщца</source>
        <translation>Muscle</translation>
    </message>
    <message>
        <source>Поиск упражнения онлайн</source>
        <translation>Search for the exercise online</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>ваши упражнения</source>
        <translation>your exercises</translation>
    </message>
    <message>
        <source>Вы не сохранили внесенные изменения в базу упражнений, сохранить?</source>
        <translation>You have not saved your changes to the exercise base. Save them?</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Заполните e-mail адрес, нам бы хотелось иметь возможность ответить на ваше сообщение.</source>
        <translation>Fill in your e-mail address: we would like to be able to answer your message.</translation>
    </message>
    <message>
        <source>Неправильный адрес!</source>
        <translation>Wrong address!</translation>
    </message>
    <message>
        <source>Введите текст сообщения! Зачем отправлять пустое сообщение?</source>
        <translation>Enter the text of the message! Why send an empty message?</translation>
    </message>
    <message>
        <source>Сообщение слишком длинное: не больше %1 знаков.</source>
        <translation>The message is too long: %1 characters at most.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Текст не может содержать точку с запятой &quot;;&quot; или перенос строки: ими разделяются записи в файлах программы.</source>
        <translation>The text cannot contain a semicolon &quot;;&quot; or a line break: they separate the records in the program&apos;s files.</translation>
    </message>
</context>
<context>
    <name>ForumTab</name>
    <message>
        <source>Перейти</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Перейти по адресу</source>
        <translation>Go to the address</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Загрузить страницу заново</source>
        <translation>Load the page again</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вернуться на предыдущую страницу</source>
        <translation>Go back to the previous page</translation>
    </message>
    <message>
        <source>В этой сборке программы нет встроенного браузера.</source>
        <translation>This build of the program has no built-in browser.</translation>
    </message>
    <message>
        <source>Можно открыть только адрес, который начинается с http:// или https://.</source>
        <translation>Only an address that starts with http:// or https:// can be opened.</translation>
    </message>
</context>
<context>
    <name>GridPrinting</name>
    <message>
        <source>Принтер не найден. Подключите принтер и выберите его принтером по умолчанию, затем повторите печать.</source>
        <translation>No printer found. Connect a printer, make it the default printer and print again.</translation>
    </message>
    <message>
        <source>Не удалось начать печать.</source>
        <translation>Could not start printing.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>ГИ и ГН</source>
        <translation>GI and GL</translation>
    </message>
    <message>
        <source>Краткое руководство</source>
        <translation>Quick start</translation>
    </message>
    <message>
        <source>ХЕ</source>
        <translation>BU</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Калькулятор калорий Зумо&lt;/h2&gt;&lt;p&gt;Дневник питания и калькулятор калорий для одного человека. Программа считает, сколько калорий, белков, жиров и углеводов вы съели за день, сколько калорий потратили на занятия и сколько воды выпили, и сравнивает это с вашей дневной нормой.&lt;/p&gt;&lt;p&gt;Все данные хранятся в обычных текстовых файлах на вашем компьютере, в папке профиля. Каждый день — отдельный файл, поэтому дневник легко сохранить или перенести на другой компьютер вместе с папкой.&lt;/p&gt;&lt;p&gt;В программе можно вести несколько профилей: у каждого свои данные, свои нормы и свой дневник. Собственные продукты, занятия и рецепты общие для всех профилей.&lt;/p&gt;&lt;p&gt;Подробное руководство открывается клавишей F1, теория о нормах — клавишей F3.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zumo Calorie Calculator&lt;/h2&gt;&lt;p&gt;A food diary and calorie calculator for one person. The program counts how many calories, how much protein, fat and carbohydrate you ate in a day, how many calories your activities burned and how much water you drank, and compares all of it with your daily norm.&lt;/p&gt;&lt;p&gt;All your data is kept in plain text files on your computer, in the profile folder. Every day is a file of its own, so the diary is easy to back up or to move to another computer together with the folder.&lt;/p&gt;&lt;p&gt;The program can keep several profiles, each with its own data, norms and diary. Your own products, activities and recipes are shared by all profiles.&lt;/p&gt;&lt;p&gt;F1 opens the full user guide, F3 the theory of the norms.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Индекс массы тела&lt;/h3&gt;&lt;p&gt;Индекс массы тела (ИМТ) — это вес в килограммах, деленный на квадрат роста в метрах. Значение примерно от 18,5 до 25 считается нормальным, ниже — недостатком веса, от 25 до 30 — избыточной массой тела, выше 30 — ожирением. Индекс не учитывает мышечную массу, поэтому для спортсменов он бывает завышен.&lt;/p&gt;&lt;h3&gt;Суточная норма калорий&lt;/h3&gt;&lt;p&gt;Сначала считается основной обмен — энергия, которую тело тратит в покое (формула Миффлина — Сан Жеора по полу, возрасту, росту и весу). Затем он умножается на коэффициент активности: от 1,2 при сидячем образе жизни до 1,9 при тренировках дважды в день. Получается суточная норма — столько калорий нужно, чтобы вес не менялся.&lt;/p&gt;&lt;h3&gt;Лимит калорий&lt;/h3&gt;&lt;p&gt;Чтобы снизить вес, программа предлагает лимит на 20 % ниже суточной нормы, но не меньше 1200 ккал для женщин и 1500 ккал для мужчин; чтобы набрать вес — на 20 % выше нормы. Лимит можно задать и самому на вкладке «Профиль». Дневник сравнивает съеденное именно с лимитом.&lt;/p&gt;&lt;h3&gt;Норма воды&lt;/h3&gt;&lt;p&gt;Всего человеку нужно около 35 мл жидкости на килограмм веса в день; примерно 60 % из этого приходится на чистую воду, остальное дают еда и другие напитки. Отсюда норма чистой воды — 21 мл на килограмм. В жару и при нагрузках воды нужно больше. Свою норму можно записать в поле «Лимит воды».&lt;/p&gt;&lt;h3&gt;Разбивка по приемам пищи&lt;/h3&gt;&lt;p&gt;Записи, между которыми прошло меньше заданного промежутка времени, программа считает одним приемом пищи и подводит по каждому приему свой итог. Удобно есть 4–5 раз в день небольшими порциями: так легче не выходить за лимит и не чувствовать голода.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Body mass index&lt;/h3&gt;&lt;p&gt;The body mass index (BMI) is your weight in kilograms divided by the square of your height in metres. A value from about 18,5 to 25 counts as normal, below it as underweight, from 25 to 30 as overweight and above 30 as obese. The index does not allow for muscle, so for athletes it often comes out too high.&lt;/p&gt;&lt;h3&gt;Daily calorie need&lt;/h3&gt;&lt;p&gt;First the basal metabolism is worked out: the energy your body uses at rest (the Mifflin-St Jeor formula from sex, age, height and weight). It is then multiplied by an activity factor, from 1,2 for a sedentary life to 1,9 for training twice a day. The result is your daily need: the calories that keep your weight where it is.&lt;/p&gt;&lt;h3&gt;Calorie limit&lt;/h3&gt;&lt;p&gt;To lose weight the program suggests a limit 20 % below your daily need, but no less than 1200 kcal for women and 1500 kcal for men; to gain weight, 20 % above it. You can also set the limit yourself on the &quot;Profile&quot; tab. The diary compares what you eat with this limit.&lt;/p&gt;&lt;h3&gt;Water norm&lt;/h3&gt;&lt;p&gt;A person needs about 35 ml of fluid per kilogram of body weight a day; about 60 % of it is plain water, and food and other drinks give the rest. Hence the norm of plain water: 21 ml per kilogram. In the heat and with exercise you need more. You can write your own norm into the &quot;Water limit&quot; field.&lt;/p&gt;&lt;h3&gt;Meals&lt;/h3&gt;&lt;p&gt;Entries less than the set gap apart count as one meal, and the program shows a total for each meal. Eating 4-5 times a day in small portions makes it easier to stay within the limit without feeling hungry.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Гликемический индекс (ГИ)&lt;/h3&gt;&lt;p&gt;Гликемический индекс показывает, как быстро углеводы продукта повышают сахар в крови по сравнению с чистой глюкозой (ее индекс 100). Низкий ГИ — до 55 (большинство овощей, бобовые, цельные крупы), средний — от 56 до 69, высокий — от 70 (белый хлеб, картофельное пюре, сладости).&lt;/p&gt;&lt;p&gt;Продукты с низким ГИ дают сытость надолго и не вызывают резких скачков сахара. На ГИ влияют обработка и приготовление: разваренная каша и пюре поднимают сахар быстрее, чем крупа al dente и вареный картофель целиком; жиры, белки и клетчатка в том же приеме пищи его замедляют.&lt;/p&gt;&lt;h3&gt;Гликемическая нагрузка (ГН)&lt;/h3&gt;&lt;p&gt;Гликемическая нагрузка учитывает не только качество углеводов, но и их количество: ГН = ГИ × граммы углеводов в порции / 100. Нагрузка до 10 считается низкой, от 11 до 19 — средней, от 20 — высокой. Например, у арбуза высокий ГИ, но углеводов в нем мало, и нагрузка кусочка арбуза невелика.&lt;/p&gt;&lt;p&gt;В дневнике столбцы ГИ и ГН окрашены по этим уровням: зеленый — низкий, желтый — средний, красный — высокий.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Glycaemic index (GI)&lt;/h3&gt;&lt;p&gt;The glycaemic index shows how fast the carbohydrates of a food raise your blood sugar compared with pure glucose (whose index is 100). A low GI is up to 55 (most vegetables, pulses, whole grains), a medium one from 56 to 69, a high one from 70 (white bread, mashed potatoes, sweets).&lt;/p&gt;&lt;p&gt;Foods with a low GI keep you full for long and cause no sharp rises in blood sugar. Processing and cooking change the GI: overcooked porridge and mash raise blood sugar faster than grains cooked al dente or whole boiled potatoes; fat, protein and fibre in the same meal slow it down.&lt;/p&gt;&lt;h3&gt;Glycaemic load (GL)&lt;/h3&gt;&lt;p&gt;The glycaemic load allows not only for the kind of carbohydrate but also for its amount: GL = GI × grams of carbohydrate in the portion / 100. A load up to 10 counts as low, from 11 to 19 as medium, from 20 as high. Watermelon, for example, has a high GI but little carbohydrate, so a slice of it has a small load.&lt;/p&gt;&lt;p&gt;In the diary the GI and GL columns are coloured by these levels: green is low, yellow medium, red high.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;ol&gt;&lt;li&gt;На вкладке «Профиль» заполните пол, возраст, рост, вес, активность и выберите цель. Программа сразу посчитает норму калорий, белков, жиров, углеводов и воды.&lt;/li&gt;&lt;li&gt;На вкладке «Приемы пищи» начните вводить название продукта — появится список найденных. Выберите продукт, укажите граммы или порцию и нажмите «Съесть».&lt;/li&gt;&lt;li&gt;Шкалы под таблицей показывают, сколько из дневной нормы уже съедено; превышение выделяется. Воду отмечайте кнопкой со стаканом.&lt;/li&gt;&lt;li&gt;Занятия спортом и прогулки записывайте на вкладке «Сжигатель»: потраченные калории учитываются в балансе дня.&lt;/li&gt;&lt;li&gt;Нет нужного продукта — добавьте его на вкладке «Продукты» или соберите блюдо из ингредиентов в смесителе продуктов.&lt;/li&gt;&lt;li&gt;Вес и объемы записывайте на вкладке «Замеры», а итоги последних дней смотрите на вкладке «Статистика».&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;День сохраняется сам после каждого изменения. Другой день выбирается в поле даты.&lt;/p&gt;</source>
        <translation>&lt;ol&gt;&lt;li&gt;On the &quot;Profile&quot; tab fill in your sex, age, height, weight and activity and choose a goal. The program works out your norm of calories, protein, fat, carbohydrate and water at once.&lt;/li&gt;&lt;li&gt;On the &quot;Meals&quot; tab start typing the name of a product, and a list of matches appears. Pick the product, give the grams or a portion and press &quot;Eat&quot;.&lt;/li&gt;&lt;li&gt;The bars below the table show how much of your daily norm you have eaten; going over is marked. Log water with the glass button.&lt;/li&gt;&lt;li&gt;Log sport and walks on the &quot;Burner&quot; tab: the calories burned count in the day&apos;s balance.&lt;/li&gt;&lt;li&gt;A product is missing? Add it on the &quot;Products&quot; tab, or put a dish together from its ingredients in the product mixer.&lt;/li&gt;&lt;li&gt;Log your weight and girths on the &quot;Measurements&quot; tab, and see the last days summed up on the &quot;Statistics&quot; tab.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;The day saves itself after every change. Choose another day in the date field.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Хлебные единицы (ХЕ)&lt;/h3&gt;&lt;p&gt;Хлебная единица — условная мера углеводов, которой пользуются люди с сахарным диабетом, чтобы подбирать дозу инсулина к еде. Одна ХЕ — это 12 граммов усвояемых углеводов (в некоторых странах принято 10 граммов; в настройках можно выбрать свое значение).&lt;/p&gt;&lt;p&gt;Одна ХЕ содержится, например, в кусочке хлеба толщиной около сантиметра (25 г), в двух столовых ложках каши, в одном небольшом яблоке, в стакане молока или кефира (250 мл).&lt;/p&gt;&lt;p&gt;Одна ХЕ повышает сахар крови примерно на 1,5–2 ммоль/л, и на ее усвоение нужно 1–2 единицы инсулина в зависимости от времени суток. Дозу всегда подбирает лечащий врач.&lt;/p&gt;&lt;p&gt;Программа может показывать ХЕ каждой записи дневника и итоги по приемам пищи — включите этот столбец в настройках.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Bread units (BU)&lt;/h3&gt;&lt;p&gt;A bread unit is a conventional measure of carbohydrate that people with diabetes use to match their insulin dose to a meal. One BU is 12 grams of digestible carbohydrate (some countries use 10 grams; you can choose your value in the settings).&lt;/p&gt;&lt;p&gt;One BU is found, for example, in a slice of bread about a centimetre thick (25 g), in two tablespoons of porridge, in one small apple, or in a glass of milk or kefir (250 ml).&lt;/p&gt;&lt;p&gt;One BU raises blood sugar by about 1,5-2 mmol/l and needs 1-2 units of insulin, depending on the time of day. The dose is always set by your doctor.&lt;/p&gt;&lt;p&gt;The program can show the BU of every diary entry and the totals of each meal: turn the column on in the settings.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Проверить обновление</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Синхронизация</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Выбрать профиль</source>
        <translation>Choose profile</translation>
    </message>
    <message>
        <source>Удалить профиль</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Соотношение БЖУ</source>
        <translation>Protein, fat and carb ratio</translation>
    </message>
    <message>
        <source>Обновить базу продуктов</source>
        <translation>Update the product base</translation>
    </message>
    <message>
        <source>Восстановить базу продуктов</source>
        <translation>Restore the product base</translation>
    </message>
    <message>
        <source>Экспортировать приемы пищи в Excel</source>
        <translation>Export meals to a spreadsheet</translation>
    </message>
    <message>
        <source>Импортировать приемы пищи в Excel</source>
        <translation>Import meals from a spreadsheet</translation>
    </message>
    <message>
        <source>Экспортировать базу</source>
        <translation>Export the base</translation>
    </message>
    <message>
        <source>Импортировать базу</source>
        <translation>Import a base</translation>
    </message>
    <message>
        <source>Экспортировать статистику</source>
        <translation>Export the statistics</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Убрать края</source>
        <translation>Hide the borders</translation>
    </message>
    <message>
        <source>F.A.Q.</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Очистка в приемах пищи</source>
        <translation>Clearing meals</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Восстановить из резервной копии</source>
        <translation>Restore from a backup</translation>
    </message>
    <message>
        <source>Отчет для диетолога (PDF)...</source>
        <translation>Report for a dietitian (PDF)...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Профиль</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Приемы пищи</source>
        <translation>Meals</translation>
    </message>
    <message>
        <source>Продукты</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Сжигатель</source>
        <translation>Burner</translation>
    </message>
    <message>
        <source>Тренировки</source>
        <translation>Workouts</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Замеры</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Фотоотчеты</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Показания</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Форум</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Калькулятор калорий Зумо</source>
        <translation>Zumo calorie calculator</translation>
    </message>
    <message>
        <source>Профиля &quot;%1&quot; не существует, создать?</source>
        <translation>There is no profile &quot;%1&quot;. Create it?</translation>
    </message>
    <message>
        <source>Не могу создать папку для профиля, возможно не обладаю достаточными правами.</source>
        <translation>Cannot create the profile folder; perhaps I lack the permissions.</translation>
    </message>
    <message>
        <source>Вы точно хотите удалить профиль &quot;%1&quot; и все данные без возможности восстановиления?</source>
        <translation>Do you really want to delete the profile &quot;%1&quot; and all its data? They cannot be restored.</translation>
    </message>
    <message>
        <source>«%1» появится в одной из следующих версий программы.</source>
        <translation>&quot;%1&quot; will come in one of the next versions of the program.</translation>
    </message>
    <message>
        <source>Калькулятор не найден. Установите любой из них: %1.</source>
        <translation>No calculator was found. Install any of these: %1.</translation>
    </message>
    <message>
        <source>Показать или скрыть цель</source>
        <translation>Show or hide the goal</translation>
    </message>
    <message>
        <source>Файл с переводом не найден, попробуйте полностью переустановить программу.</source>
        <translation>The translation file was not found. Try reinstalling the program completely.</translation>
    </message>
</context>
<context>
    <name>MealsFile</name>
    <message>
        <source>Файл &quot;%1&quot; слишком большой для приемов пищи. День не изменен.</source>
        <translation>The file &quot;%1&quot; is too large for meals. The day is unchanged.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не похож на приемы пищи: в нем есть двоичные данные. День не изменен.</source>
        <translation>The file &quot;%1&quot; does not look like meals: it holds binary data. The day is unchanged.</translation>
    </message>
    <message>
        <source>В файле &quot;%1&quot; нет приемов пищи: ни одна строка не начинается со времени чч:мм. День не изменен.</source>
        <translation>The file &quot;%1&quot; holds no meals: no line starts with a time hh:mm. The day is unchanged.</translation>
    </message>
</context>
<context>
    <name>MeasurementTable</name>
    <message>
        <source>Не удалось сохранить замеры в &quot;%1&quot;: %2</source>
        <translation>Could not save the measurements to &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MeasurementsTab</name>
    <message>
        <source>Талия</source>
        <translation>Waist</translation>
    </message>
    <message>
        <source>Грудь</source>
        <translation>Chest</translation>
    </message>
    <message>
        <source>Предплечье</source>
        <translation>Forearm</translation>
    </message>
    <message>
        <source>Живот</source>
        <translation>Belly</translation>
    </message>
    <message>
        <source>Шея</source>
        <translation>Neck</translation>
    </message>
    <message>
        <source>Плечи</source>
        <translation>Shoulders</translation>
    </message>
    <message>
        <source>Л. бицепс</source>
        <translation>L. biceps</translation>
    </message>
    <message>
        <source>П. бицепс</source>
        <translation>R. biceps</translation>
    </message>
    <message>
        <source>Л. бедро</source>
        <translation>L. thigh</translation>
    </message>
    <message>
        <source>П. бедро</source>
        <translation>R. thigh</translation>
    </message>
    <message>
        <source>Голень</source>
        <translation>Calf</translation>
    </message>
    <message>
        <source>Ягодицы</source>
        <translation>Hips</translation>
    </message>
    <message>
        <source>% жира</source>
        <translation>% fat</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Добавить замер</source>
        <translation>Add measurement</translation>
    </message>
    <message>
        <source>Удалить замер от &quot;%1&quot;?</source>
        <translation>Delete the measurement of &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>MedNames</name>
    <message>
        <source>Не удалось прочитать %1 &quot;%2&quot;: %3</source>
        <translation>Could not read %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>ваш список лекарств и показаний</source>
        <translation>your list of medicines and values</translation>
    </message>
    <message>
        <source>список лекарств и показаний</source>
        <translation>the list of medicines and values</translation>
    </message>
</context>
<context>
    <name>MixerEntry</name>
    <message>
        <source>Ингредиент</source>
        <translation>Ingredient</translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>или Порция (штук)</source>
        <translation>or Portion (count)</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Ж</source>
        <translation>F</translation>
    </message>
    <message>
        <source>У</source>
        <translation>C</translation>
    </message>
    <message>
        <source>ККал</source>
        <translation>Kcal</translation>
    </message>
    <message>
        <source>Ввести часть названия и выбрать из списка (обратить внимание на способ приготовления, некоторые продукты указаны в сыром виде)</source>
        <translation>Type part of the name and pick from the list (mind how it is cooked: some products are listed raw)</translation>
    </message>
    <message>
        <source>Поиск по базе</source>
        <translation>Search the base</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Количество в граммах (введите любое значение, запятая разделитель)</source>
        <translation>Amount in grams (any value, with a comma as the decimal separator)</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>MixerTable</name>
    <message>
        <source>Итого:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Ингредиенты</source>
        <translation>Ingredients</translation>
    </message>
    <message>
        <source>грамм</source>
        <translation>grams</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>ккал</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>ГИ</source>
        <translation>GI</translation>
    </message>
</context>
<context>
    <name>MixerTexts</name>
    <message>
        <source>На 100 грамм микса (белки: %1 гр. жиры: %2 гр. углеводы:%3 гр. калорийность: %4 ккал)</source>
        <translation>Per 100 grams of the mix (protein: %1 g, fat: %2 g, carbs: %3 g, energy: %4 kcal)</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры:</source>
        <translation>Fats:</translation>
    </message>
    <message>
        <source>Углеводы:</source>
        <translation>Carbs:</translation>
    </message>
    <message>
        <source>ккал:</source>
        <translation>kcal:</translation>
    </message>
    <message>
        <source>Микс составлен в программе </source>
        <translation>Mix composed in </translation>
    </message>
    <message>
        <source>Калькулятор калорий Zumo</source>
        <translation>Zumo calorie calculator</translation>
    </message>
</context>
<context>
    <name>MixerWindow</name>
    <message>
        <source>Микшер продуктов</source>
        <translation>Product mixer</translation>
    </message>
    <message>
        <source>Жаришь? Не забудь учесть масло!  Варишь? Не забудь записать воду и степень уварки!</source>
        <translation>Frying? Count the oil!  Boiling? Write down the water and how much it boils down!</translation>
    </message>
    <message>
        <source>Заполните название создаваемого блюда</source>
        <translation>Enter the name of the new dish</translation>
    </message>
    <message>
        <source>Сохранить блюдо </source>
        <translation>Save dish </translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Копировать в буфер обмена</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>Копировать рецепт для форума</source>
        <translation>Copy the recipe for a forum</translation>
    </message>
    <message>
        <source>Экспортировать</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Рецепт</source>
        <translation>Recipe</translation>
    </message>
    <message>
        <source>Измение веса (при готовке)</source>
        <translation>Weight change (in cooking)</translation>
    </message>
    <message>
        <source>На сколько изменился вес в процессе готовки (уварка/ужарка)</source>
        <translation>How the weight changed while cooking (boiling or frying down)</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>ккал</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>ГИ</source>
        <translation>GI</translation>
    </message>
    <message>
        <source>На самом деле ГИ составного продукта очень сильно зависит от способа приготовления, и рассчитать его не представляется возможным</source>
        <translation>In fact the GI of a dish depends very much on how it is cooked, so it cannot be computed</translation>
    </message>
    <message>
        <source>Разбить на порции</source>
        <translation>Split into portions</translation>
    </message>
    <message>
        <source>В 1й порции (грамм)</source>
        <translation>In 1 portion (grams)</translation>
    </message>
    <message>
        <source>ХЕ</source>
        <translation>BU</translation>
    </message>
    <message>
        <source>Микс скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме.</source>
        <translation>The mix is on the clipboard: now you can paste it into a forum post.</translation>
    </message>
    <message>
        <source>Удалить - %1?</source>
        <translation>Delete %1?</translation>
    </message>
</context>
<context>
    <name>NeedEstimate</name>
    <message>
        <source>Потребность по дневнику: %1 ккал в день (дней с записями: %2)</source>
        <translation>Need measured from the diary: %1 kcal a day (days with entries: %2)</translation>
    </message>
    <message>
        <source>Потребность по дневнику: недостаточно данных (нужен вес хотя бы за две даты в неделю друг от друга)</source>
        <translation>Need measured from the diary: not enough data (a weight is needed on at least two dates a week apart)</translation>
    </message>
    <message>
        <source>Потребность по дневнику: недостаточно данных (дней с записями: %1 из %2)</source>
        <translation>Need measured from the diary: not enough data (days with entries: %1 of %2)</translation>
    </message>
</context>
<context>
    <name>NewMedNameDialog</name>
    <message>
        <source>Новое лекарство или параметр</source>
        <translation>New medicine or value</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Название параметра или лекарства</source>
        <translation>Name of the value or medicine</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Список не будет изменен, чтобы не потерять сохраненные в нем названия.</source>
        <translation>The list stays unchanged so that the names saved in it are not lost.</translation>
    </message>
    <message>
        <source>Не удалось сохранить &quot;%1&quot;: %2
Закрыть без сохранения?</source>
        <translation>Could not save &quot;%1&quot;: %2
Close without saving?</translation>
    </message>
</context>
<context>
    <name>NewProduct</name>
    <message>
        <source>Введите название продукта.</source>
        <translation>Enter the name of the product.</translation>
    </message>
</context>
<context>
    <name>NormsCalculator</name>
    <message>
        <source>Рекомендуется установить дневной лимит в </source>
        <translation>Recommended daily limit: </translation>
    </message>
    <message>
        <source> ккал</source>
        <translation> kcal</translation>
    </message>
    <message>
        <source>Рекомендуется установить дневной лимит не менее </source>
        <translation>Recommended daily limit: at least </translation>
    </message>
    <message>
        <source>Ограничьте Вашу диету </source>
        <translation>Limit your diet to </translation>
    </message>
    <message>
        <source> ккал в день.</source>
        <translation> kcal a day.</translation>
    </message>
    <message>
        <source>Будьте более активной и делайте физические упражнения.</source>
        <translation>Be more active and exercise.</translation>
    </message>
    <message>
        <source>Будьте более активным и делайте физические упражнения.</source>
        <translation>Be more active and exercise.</translation>
    </message>
    <message>
        <source>Делайте упражнения хотя бы 30 мин в день.</source>
        <translation>Exercise at least 30 minutes a day.</translation>
    </message>
    <message>
        <source>Потребляйте минимум </source>
        <translation>Eat at least </translation>
    </message>
    <message>
        <source> г белков в день.</source>
        <translation> g of protein a day.</translation>
    </message>
    <message>
        <source>Жиров </source>
        <translation>Fat: </translation>
    </message>
    <message>
        <source> г в день.</source>
        <translation> g a day.</translation>
    </message>
    <message>
        <source>Приблизительно жира в организме: </source>
        <translation>Approximate body fat: </translation>
    </message>
    <message>
        <source>Заполните основные поля! (пол, возраст, рост, вес, активность)</source>
        <translation>Fill in the main fields! (sex, age, height, weight, activity)</translation>
    </message>
    <message>
        <source>Введите правильный возраст.</source>
        <translation>Enter a valid age.</translation>
    </message>
    <message>
        <source>Введите правильный рост.</source>
        <translation>Enter a valid height.</translation>
    </message>
    <message>
        <source>ИМТ: </source>
        <translation>BMI: </translation>
    </message>
    <message>
        <source>Суточная норма калорий: </source>
        <translation>Daily calorie need: </translation>
    </message>
    <message>
        <source>Суточная норма чистой воды: </source>
        <translation>Daily need of plain water: </translation>
    </message>
    <message>
        <source> мл</source>
        <translation> ml</translation>
    </message>
    <message>
        <source>До цели: </source>
        <translation>To the goal: </translation>
    </message>
    <message>
        <source> кг | </source>
        <translation> kg | </translation>
    </message>
    <message>
        <source> (ожирение 3 степени, морбидное)</source>
        <translation> (obesity class III, morbid)</translation>
    </message>
    <message>
        <source>&gt; 31% большой процент жира</source>
        <translation>&gt; 31% high body fat</translation>
    </message>
    <message>
        <source>25-31% средний процент жира</source>
        <translation>25-31% average body fat</translation>
    </message>
    <message>
        <source>23-25% хорошо</source>
        <translation>23-25% good</translation>
    </message>
    <message>
        <source>15-23% очень хорошо</source>
        <translation>15-23% very good</translation>
    </message>
    <message>
        <source>10-13% только необходимый жир</source>
        <translation>10-13% essential fat only</translation>
    </message>
    <message>
        <source>&lt; 10% недостаток жира</source>
        <translation>&lt; 10% too little fat</translation>
    </message>
    <message>
        <source>&gt; 25% большой процент жира</source>
        <translation>&gt; 25% high body fat</translation>
    </message>
    <message>
        <source>19-25% удовлетворительно</source>
        <translation>19-25% fair</translation>
    </message>
    <message>
        <source>16-19% хорошо</source>
        <translation>16-19% good</translation>
    </message>
    <message>
        <source>10-16% очень хорошо</source>
        <translation>10-16% very good</translation>
    </message>
    <message>
        <source> (выраженный дефицит массы)</source>
        <translation> (severely underweight)</translation>
    </message>
    <message>
        <source> (недостаточная масса тела)</source>
        <translation> (underweight)</translation>
    </message>
    <message>
        <source> (нормальный вес)</source>
        <translation> (normal weight)</translation>
    </message>
    <message>
        <source> (избыточная масса тела, предожирение)</source>
        <translation> (overweight, pre-obese)</translation>
    </message>
    <message>
        <source> (ожирение 1 степени)</source>
        <translation> (obesity class I)</translation>
    </message>
    <message>
        <source> (ожирение 2 степени)</source>
        <translation> (obesity class II)</translation>
    </message>
    <message>
        <source> (недостаточный вес)</source>
        <translation> (underweight)</translation>
    </message>
</context>
<context>
    <name>OnlineSearchPage</name>
    <message>
        <source>Вы можете использовать несколько слов для поиска нужного продукта</source>
        <translation>You can use several words to find the product you need</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Выберите продукт или добавьте его в свою базу продуктов (+)</source>
        <translation>Choose a product or add it to your own products (+)</translation>
    </message>
    <message>
        <source>Ничего не найдено, попробуйте изменить поисковой запрос.</source>
        <translation>Nothing found; try changing the search query.</translation>
    </message>
    <message>
        <source>Добавить &quot;%1&quot; в базу продуктов?</source>
        <translation>Add &quot;%1&quot; to the product base?</translation>
    </message>
</context>
<context>
    <name>OnlineStatus</name>
    <message>
        <source>Доступна новая база продуктов</source>
        <translation>A new product base is available</translation>
    </message>
    <message>
        <source>Невозможно подключиться к сайту</source>
        <translation>Cannot connect to the site</translation>
    </message>
    <message>
        <source>База продуктов актуальна (%1)</source>
        <translation>The product base is up to date (%1)</translation>
    </message>
</context>
<context>
    <name>OpenDay</name>
    <message>
        <source>Не могу создать папку для профиля &quot;%1&quot;
возможно не обладаю достаточными правами.</source>
        <translation>Cannot create the folder of the profile &quot;%1&quot;;
perhaps I lack the permissions.</translation>
    </message>
    <message>
        <source>Не удалось сохранить данные:
%1</source>
        <translation>Could not save the data:
%1</translation>
    </message>
</context>
<context>
    <name>OwnNorm</name>
    <message>
        <source>x %1 = </source>
        <translation>x %1 = </translation>
    </message>
    <message>
        <source>x %1 = %2 ккал</source>
        <translation>x %1 = %2 kcal</translation>
    </message>
    <message>
        <source>Суммарно: %1 ккал</source>
        <translation>Total: %1 kcal</translation>
    </message>
    <message>
        <source>Сумарно: %1 ккал</source>
        <translation>Total: %1 kcal</translation>
    </message>
</context>
<context>
    <name>OwnNormDialog</name>
    <message>
        <source>Установить свою норму БЖУ</source>
        <translation>Set your own protein, fat and carb norm</translation>
    </message>
    <message>
        <source>Вы можете в любое время изменить суточную норму Белков, Жиров и Углеводов в зависимости от Ваших целей.</source>
        <translation>You can change your daily norm of protein, fat and carbs at any time to suit your goals.</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Ж</source>
        <translation>F</translation>
    </message>
    <message>
        <source>У</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>При указании количества БЖУ без соотношения итоговая сумма может не совпасть с выбранным лимитом калорий, в таком случае, если Вы хотите следовать этой норме, Вам нужно поменять лимит на вкладке &quot;Профиль&quot;.</source>
        <translation>When you give amounts rather than a ratio, their total may differ from your calorie limit; to follow this norm, change the limit on the &quot;Profile&quot; tab.</translation>
    </message>
    <message>
        <source>Вы можете выбрать нужное соотношение:</source>
        <translation>You can pick a ratio:</translation>
    </message>
    <message>
        <source>Баланс БЖУ:</source>
        <translation>Protein/fat/carb balance:</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PhotoFiles</name>
    <message>
        <source>Файл &quot;%1&quot; не добавлен: подходят только снимки png, jpg, jpeg и bmp.</source>
        <translation>The file &quot;%1&quot; was not added: only png, jpg, jpeg and bmp pictures will do.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не найден.</source>
        <translation>The file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Не удалось создать папку &quot;%1&quot;.</source>
        <translation>Could not create the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не удалось скопировать &quot;%1&quot; в &quot;%2&quot;: %3</source>
        <translation>Could not copy &quot;%1&quot; to &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Не удалось сохранить снимок в &quot;%1&quot;: %2</source>
        <translation>Could not save the photo to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось удалить снимок &quot;%1&quot;: %2</source>
        <translation>Could not delete the photo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>PhotosTab</name>
    <message>
        <source>Имя файла</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Коммент.</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Делайте и загружайте снимки, чтобы наглядно следить за прогрессом</source>
        <translation>Take and add photos to see your progress</translation>
    </message>
    <message>
        <source>Дата снимка:</source>
        <translation>Date of the photo:</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Загрузить выбранный снимок в первое окно</source>
        <translation>Show the chosen photo in the first frame</translation>
    </message>
    <message>
        <source>Загрузить выбранный снимок во второе окно</source>
        <translation>Show the chosen photo in the second frame</translation>
    </message>
    <message>
        <source>Добавить фото</source>
        <translation>Add a photo</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Снимки (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)|*.png;*.jpg;*.jpeg;*.bmp</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)|*.png;*.jpg;*.jpeg;*.bmp</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не является снимком.</source>
        <translation>The file &quot;%1&quot; is not a picture.</translation>
    </message>
    <message>
        <source>Снимок (*.%1)|*.%1</source>
        <translation>Picture (*.%1)|*.%1</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; уже существует. Заменить его?</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Не удалось открыть папку &quot;%1&quot;.</source>
        <translation>Could not open the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не удалось открыть снимок &quot;%1&quot;.</source>
        <translation>Could not open the photo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Удалить фото &quot;%1&quot;?</source>
        <translation>Delete the photo &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>PortionPicker</name>
    <message>
        <source>Порции, к примеру тарелка или стакан (заранее взвесить и добавить)</source>
        <translation>Portions, such as a plate or a glass (weigh them once and add them)</translation>
    </message>
    <message>
        <source>Сколько порций (к примеру 2 стакана)</source>
        <translation>How many portions (2 glasses, for example)</translation>
    </message>
    <message>
        <source>Добавить новую порцию</source>
        <translation>Add a new portion</translation>
    </message>
</context>
<context>
    <name>PortionsDialog</name>
    <message>
        <source>Порции</source>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Мера</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Название порции</source>
        <translation>Name of the portion</translation>
    </message>
    <message>
        <source>Вес (грамм)</source>
        <translation>Weight (grams)</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Сперва нужно заполнить вес.</source>
        <translation>Fill in the weight first.</translation>
    </message>
    <message>
        <source>Удалить меру &quot;%1&quot;?</source>
        <translation>Delete the measure &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ProductBase</name>
    <message>
        <source>База продуктов &quot;%1&quot; пуста: в ней нет ни одного продукта. Восстановите базу (Меню, &quot;Восстановить базу продуктов&quot;) или переустановите программу.</source>
        <translation>The product base &quot;%1&quot; is empty: there is not a single product in it. Restore the base (Menu, &quot;Restore the product base&quot;) or reinstall the program.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не похож на базу продуктов, продукты из него не загружены. Восстановите базу (Меню, &quot;Восстановить базу продуктов&quot;) или переустановите программу.</source>
        <translation>The file &quot;%1&quot; does not look like a product base, so no products were loaded from it. Restore the base (Menu, &quot;Restore the product base&quot;) or reinstall the program.</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>ккал</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>ГИ</source>
        <translation>GI</translation>
    </message>
    <message>
        <source>Не удалось прочитать базу продуктов &quot;%1&quot;: %2</source>
        <translation>Could not read the product base &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать ваши продукты &quot;%1&quot;: %2</source>
        <translation>Could not read your products &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не удалось прочитать, поэтому он не будет перезаписан: иначе пропадут сохраненные в нем продукты.</source>
        <translation>The file &quot;%1&quot; could not be read, so it will not be overwritten: the products saved in it would be lost.</translation>
    </message>
    <message>
        <source>Не удалось сохранить базу продуктов &quot;%1&quot;: %2</source>
        <translation>Could not save the product base &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; слишком большой для базы продуктов. База не изменена.</source>
        <translation>The file &quot;%1&quot; is too large for a product base. The base is unchanged.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не похож на базу продуктов: в нем есть двоичные данные. База не изменена.</source>
        <translation>The file &quot;%1&quot; does not look like a product base: it holds binary data. The base is unchanged.</translation>
    </message>
    <message>
        <source>Не удалось восстановить базу продуктов &quot;%1&quot;: %2</source>
        <translation>Could not restore the product base &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ProductBaseSaving</name>
    <message>
        <source>База сохранена.</source>
        <translation>Base saved.</translation>
    </message>
    <message>
        <source>Вы не сохранили внесенные изменения в базу продуктов, сохранить?</source>
        <translation>You have not saved your changes to the product base. Save them?</translation>
    </message>
</context>
<context>
    <name>ProductLookupModel</name>
    <message>
        <source>Найденные продукты</source>
        <translation>Products found</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Ж</source>
        <translation>F</translation>
    </message>
    <message>
        <source>У</source>
        <translation>C</translation>
    </message>
    <message>
        <source>ккал</source>
        <translation>kcal</translation>
    </message>
</context>
<context>
    <name>ProductSources</name>
    <message>
        <source>%1 % (потеря воды) — %2 %3</source>
        <translation>%1 % (water lost) — %2 %3</translation>
    </message>
    <message>
        <source>%1 % — %2 %3</source>
        <translation>%1 % — %2 %3</translation>
    </message>
    <message>
        <source>Запись USDA SR28 № %1: %2</source>
        <translation>USDA SR28 record No. %1: %2</translation>
    </message>
    <message>
        <source>Рецепт из записей USDA SR28: %1</source>
        <translation>Recipe of USDA SR28 records: %1</translation>
    </message>
    <message>
        <source>Источник неизвестен</source>
        <translation>Source unknown</translation>
    </message>
    <message>
        <source>%1 %2 г</source>
        <translation>%1 %2 g</translation>
    </message>
    <message>
        <source>Ваше блюдо из микшера: %1</source>
        <translation>Your dish from the mixer: %1</translation>
    </message>
    <message>
        <source>Взят из онлайн-поиска по базе сервиса</source>
        <translation>Taken from the online search of the service&apos;s base</translation>
    </message>
    <message>
        <source>Взят из онлайн-поиска по базе сервиса: %1</source>
        <translation>Taken from the online search of the service&apos;s base: %1</translation>
    </message>
    <message>
        <source>Ваш продукт, введён вручную</source>
        <translation>Your product, entered by hand</translation>
    </message>
</context>
<context>
    <name>ProductsTab</name>
    <message>
        <source>Поиск по базе продуктов</source>
        <translation>Search the product base</translation>
    </message>
    <message>
        <source>Искать по подстроке</source>
        <translation>Search for part of a word</translation>
    </message>
    <message>
        <source>Искать далее (Enter)</source>
        <translation>Find next (Enter)</translation>
    </message>
    <message>
        <source>Обновить базу</source>
        <translation>Update the base</translation>
    </message>
    <message>
        <source>Восстановить базу</source>
        <translation>Restore the base</translation>
    </message>
    <message>
        <source>Экспортировать базу продуктов</source>
        <translation>Export the product base</translation>
    </message>
    <message>
        <source>Импортировать базу продуктов</source>
        <translation>Import a product base</translation>
    </message>
    <message>
        <source>Микшер
продуктов</source>
        <translation>Product
mixer</translation>
    </message>
    <message>
        <source>Микшер продуктов (создай свое блюдо)</source>
        <translation>Product mixer (make your own dish)</translation>
    </message>
    <message>
        <source>Добавить новый продукт (заполните все поля)</source>
        <translation>Add a new product (fill in every field)</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>ккал</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>ГИ</source>
        <translation>GI</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Редактировать</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Вы уверены что хотите добавить продукт с незаполнеными параметрами?</source>
        <translation>Are you sure you want to add a product with fields left empty?</translation>
    </message>
    <message>
        <source>Удалить - %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>База восстановлена из старой копии.</source>
        <translation>The base was restored from the old copy.</translation>
    </message>
    <message>
        <source>Копия базы не найдена! Вы можете обновить программу, в ней наверняка будет рабочая база продуктов.</source>
        <translation>No copy of the base was found! You can update the program: it will surely bring a working product base.</translation>
    </message>
    <message>
        <source>Файлы базы программы (*.csv)|*.csv</source>
        <translation>Program base files (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>База пополнена на %1 записей.</source>
        <translation>%1 records were added to the base.</translation>
    </message>
    <message>
        <source>В файле были поврежденные символы, они заменены знаком &quot;�&quot;.</source>
        <translation>The file had damaged characters; they were replaced by &quot;�&quot;.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Поиск по базе (искать далее)</source>
        <translation>Search the base (find next)</translation>
    </message>
    <message>
        <source>Выберите продукт, чтобы увидеть, откуда его значения</source>
        <translation>Choose a product to see where its values come from</translation>
    </message>
</context>
<context>
    <name>ProfileChoices</name>
    <message>
        <source>Мужчина</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Женщина</source>
        <translation>Woman</translation>
    </message>
    <message>
        <source>Без учета физической нагрузки</source>
        <translation>Without physical activity</translation>
    </message>
    <message>
        <source>Сидячий образ жизни (без физической активности)</source>
        <translation>Sedentary (no exercise)</translation>
    </message>
    <message>
        <source>Легкая нагрузка (спорт 2-3 дня в неделю)</source>
        <translation>Light activity (sport 2-3 days a week)</translation>
    </message>
    <message>
        <source>Умеренная нагрузка (спорт 4-5 дней в неделю)</source>
        <translation>Moderate activity (sport 4-5 days a week)</translation>
    </message>
    <message>
        <source>Тяжелая нагрузка (спорт 6-7 дней в неделю)</source>
        <translation>Heavy activity (sport 6-7 days a week)</translation>
    </message>
    <message>
        <source>Экстра нагрузка (тренировки 2 раза в день)</source>
        <translation>Extra activity (training twice a day)</translation>
    </message>
    <message>
        <source>Я хочу снизить вес</source>
        <translation>I want to lose weight</translation>
    </message>
    <message>
        <source>Мой вес меня устраивает</source>
        <translation>I am happy with my weight</translation>
    </message>
    <message>
        <source>Я хочу набрать вес</source>
        <translation>I want to gain weight</translation>
    </message>
</context>
<context>
    <name>ProfileTab</name>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Пол</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Рост (см)</source>
        <translation>Height (cm)</translation>
    </message>
    <message>
        <source>Вес (кг)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Активность</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>кг</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Цель</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Лимит (ккал)</source>
        <translation>Limit (kcal)</translation>
    </message>
    <message>
        <source>Лимит воды</source>
        <translation>Water limit</translation>
    </message>
    <message>
        <source>Талия (см)</source>
        <translation>Waist (cm)</translation>
    </message>
    <message>
        <source>Шея (см)</source>
        <translation>Neck (cm)</translation>
    </message>
    <message>
        <source>Бедра (см)</source>
        <translation>Hips (cm)</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>Норма БЖУ (установить свой баланс)</source>
        <translation>Protein, fat and carb norm (set your own balance)</translation>
    </message>
    <message>
        <source>Записывайте съеденное сразу после еды: так ничего не забудется.</source>
        <translation>Log what you ate right after the meal, so nothing is forgotten.</translation>
    </message>
    <message>
        <source>Приемы пищи</source>
        <translation>Meals</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Синхронизация</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Форум</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Сколько Вы в среднем съедали в последние недели с поправкой на то, как за это время изменился Ваш вес (7700 ккал на килограмм)</source>
        <translation>What you ate on average in the last weeks, corrected by how your weight changed meanwhile (7,700 kcal per kilogram)</translation>
    </message>
</context>
<context>
    <name>RationFill</name>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RationPanel</name>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Копировать для форума [bbcode]</source>
        <translation>Copy for a forum [bbcode]</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Копировать HTML код</source>
        <translation>Copy the HTML code</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Выложить рацион и получить ссылку</source>
        <translation>Publish the meals and get a link</translation>
    </message>
    <message>
        <source>Копировать рацион для форума</source>
        <translation>Copy the meals for a forum</translation>
    </message>
    <message>
        <source>Копировать HTML</source>
        <translation>Copy HTML</translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Экспортировать приемы пищи (*.csv)</source>
        <translation>Export meals (*.csv)</translation>
    </message>
    <message>
        <source>Импортировать приемы пищи (*.csv)</source>
        <translation>Import meals (*.csv)</translation>
    </message>
    <message>
        <source>Заполнить рационом из (%1)</source>
        <translation>Fill with the meals of (%1)</translation>
    </message>
    <message>
        <source>Заполнить рационом из</source>
        <translation>Fill with the meals of</translation>
    </message>
    <message>
        <source>Список продуктов пуст!</source>
        <translation>The product list is empty!</translation>
    </message>
    <message>
        <source>Рацион скопирован в буфер обмена, теперь его можно вставить в сообщение на форуме.</source>
        <translation>The meals are on the clipboard: now you can paste them into a forum post.</translation>
    </message>
    <message>
        <source>HTML код рациона скопирован в буфер обмена.</source>
        <translation>The HTML code of the meals is on the clipboard.</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Приемы пищи текущего дня будут полностью заменены. Вы уверены?</source>
        <translation>The meals of the current day will be replaced completely. Are you sure?</translation>
    </message>
    <message>
        <source>Приемы пищи этого дня будут полностью заменены. Вы уверены?</source>
        <translation>The meals of this day will be replaced completely. Are you sure?</translation>
    </message>
    <message>
        <source>Вы уверены что хотите удалить все?</source>
        <translation>Are you sure you want to delete everything?</translation>
    </message>
    <message>
        <source>Не удалось выложить рацион: %1</source>
        <translation>Could not publish the meals: %1</translation>
    </message>
    <message>
        <source>Ссылка скопирована в буфер обмена. Открыть страницу?</source>
        <translation>The link is on the clipboard. Open the page?</translation>
    </message>
    <message>
        <source>Не удалось открыть страницу в браузере: %1</source>
        <translation>Could not open the page in the browser: %1</translation>
    </message>
</context>
<context>
    <name>ReadingWidgets</name>
    <message>
        <source>Удалить &quot;%1&quot;?</source>
        <translation>Delete &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ReadingsTab</name>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Медицина</source>
        <translation>Medicine</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Регистрация медицинских показаний и приема лекарств</source>
        <translation>Log of medical readings and medicines taken</translation>
    </message>
    <message>
        <source>(и любые другие записи, отметки и напоминания)</source>
        <translation>(and any other notes, marks and reminders)</translation>
    </message>
    <message>
        <source>Лекарство или измеряемый параметр</source>
        <translation>Medicine or measured value</translation>
    </message>
    <message>
        <source>Двойной клик чтобы установить текущее время</source>
        <translation>Double-click to set the current time</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Новое лекарство или параметр</source>
        <translation>New medicine or value</translation>
    </message>
    <message>
        <source>Введите название лекарства или измеряемый параметр.</source>
        <translation>Enter the name of a medicine or of a measured value.</translation>
    </message>
    <message>
        <source>Экспортировать в Excel (*.csv)</source>
        <translation>Export to a spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>RecipeFiles</name>
    <message>
        <source>Не удалось прочитать рецепт &quot;%1&quot;: %2</source>
        <translation>Could not read the recipe &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Введите название создаваемого блюда.</source>
        <translation>Enter the name of the new dish.</translation>
    </message>
    <message>
        <source>Название блюда не может быть именем файла: в нем не должно быть знаков &quot;/&quot; и &quot;\&quot;, оно не может быть &quot;.&quot; или &quot;..&quot; и не должно быть слишком длинным.</source>
        <translation>The dish name cannot be a file name: it must not contain &quot;/&quot; or &quot;\&quot;, cannot be &quot;.&quot; or &quot;..&quot; and must not be too long.</translation>
    </message>
    <message>
        <source>Не могу создать папку для рецептов </source>
        <translation>Cannot create the recipe folder </translation>
    </message>
    <message>
        <source>возможно не обладаю достаточными правами.</source>
        <translation>perhaps I lack the permissions.</translation>
    </message>
    <message>
        <source>Не удалось сохранить рецепт &quot;%1&quot;: %2</source>
        <translation>Could not save the recipe &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ReminderAlert</name>
    <message>
        <source>Напоминание</source>
        <translation>Reminder</translation>
    </message>
</context>
<context>
    <name>RemindersPanel</name>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Медицина</source>
        <translation>Medicine</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Напоминание</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Двойной клик чтобы установить текущее время</source>
        <translation>Double-click to set the current time</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Введите название лекарства или измеряемый параметр.</source>
        <translation>Enter the name of a medicine or of a measured value.</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Восстановить из резервной копии</source>
        <translation>Restore from a backup</translation>
    </message>
    <message>
        <source>Копия делается при первом сохранении каждого дня; хранятся копии последних 14 дней и первая копия каждого из 12 последних месяцев. В копии — папка профиля и общие файлы: свои продукты, порции, рецепты, занятия, упражнения и лекарства.</source>
        <translation>A backup is made at the first save of each day; the backups of the last 14 days and the first backup of each of the last 12 months are kept. A backup holds the profile folder and the shared files: your products, portions, recipes, activities, exercises and medicines.</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 — ежедневная копия</source>
        <translation>%1 — daily backup</translation>
    </message>
    <message>
        <source>%1 — перед восстановлением</source>
        <translation>%1 — before a restore</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Эта резервная копия повреждена, ничего не изменено:
%1</source>
        <translation>This backup is damaged; nothing was changed:
%1</translation>
    </message>
    <message>
        <source>Не удалось сохранить нынешние данные в резервную копию, поэтому ничего не восстановлено:
%1</source>
        <translation>The present data could not be kept in a backup, so nothing was restored:
%1</translation>
    </message>
    <message>
        <source>Восстановление прервалось:
%1

Данные до восстановления сохранены в копии от %2.</source>
        <translation>The restore stopped:
%1

The data from before the restore are kept in the backup of %2.</translation>
    </message>
</context>
<context>
    <name>ReportContent</name>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Пол</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Рост (см)</source>
        <translation>Height (cm)</translation>
    </message>
    <message>
        <source>Вес (кг)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Активность</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Цель</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Желаемый вес (кг)</source>
        <translation>Goal weight (kg)</translation>
    </message>
</context>
<context>
    <name>ReportPages</name>
    <message>
        <source>Страница %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Отчет для диетолога</source>
        <translation>Report for a dietitian</translation>
    </message>
    <message>
        <source>%1, с %2 по %3</source>
        <translation>%1, from %2 to %3</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Нормы</source>
        <translation>Norms</translation>
    </message>
    <message>
        <source>Лимит калорий</source>
        <translation>Calorie limit</translation>
    </message>
    <message>
        <source> ккал</source>
        <translation> kcal</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source> г</source>
        <translation> g</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>Вода</source>
        <translation>Water</translation>
    </message>
    <message>
        <source> мл</source>
        <translation> ml</translation>
    </message>
    <message>
        <source>Норма</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>В день</source>
        <translation>A day</translation>
    </message>
    <message>
        <source>Средние за период</source>
        <translation>Averages of the period</translation>
    </message>
    <message>
        <source>Дней с записями: %1 из %2</source>
        <translation>Days with entries: %1 of %2</translation>
    </message>
    <message>
        <source>Калории</source>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Белки, г</source>
        <translation>Proteins, g</translation>
    </message>
    <message>
        <source>Жиры, г</source>
        <translation>Fats, g</translation>
    </message>
    <message>
        <source>Углеводы, г</source>
        <translation>Carbs, g</translation>
    </message>
    <message>
        <source>Вода, мл</source>
        <translation>Water, ml</translation>
    </message>
    <message>
        <source>Сожжено, ккал</source>
        <translation>Burned, kcal</translation>
    </message>
    <message>
        <source>В среднем за день</source>
        <translation>Average a day</translation>
    </message>
    <message>
        <source>Съедено</source>
        <translation>Eaten</translation>
    </message>
    <message>
        <source>Итоги по дням</source>
        <translation>Totals by day</translation>
    </message>
    <message>
        <source>За этот период нет записей о еде.</source>
        <translation>No meals were logged in this period.</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ккал</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>% лимита</source>
        <translation>% of limit</translation>
    </message>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Сожжено</source>
        <translation>Burned</translation>
    </message>
    <message>
        <source>Вес и тренд</source>
        <translation>Weight and trend</translation>
    </message>
    <message>
        <source>За этот период вес записан меньше двух раз.</source>
        <translation>The weight was logged fewer than two times in this period.</translation>
    </message>
    <message>
        <source>вес</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>тренд</source>
        <translation>trend</translation>
    </message>
    <message>
        <source>Замеры</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>За этот период замеров нет.</source>
        <translation>No measurements in this period.</translation>
    </message>
    <message>
        <source>понедельник</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>вторник</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>среда</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>четверг</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>пятница</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>суббота</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>воскресенье</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Вес: %1 кг</source>
        <translation>Weight: %1 kg</translation>
    </message>
    <message>
        <source>Вода: %1 мл</source>
        <translation>Water: %1 ml</translation>
    </message>
    <message>
        <source>Комментарий: %1</source>
        <translation>Comment: %1</translation>
    </message>
    <message>
        <source>Записей о еде нет.</source>
        <translation>No meals logged.</translation>
    </message>
    <message>
        <source>Прием пищи %1</source>
        <translation>Meal %1</translation>
    </message>
    <message>
        <source>Итого за день</source>
        <translation>Day total</translation>
    </message>
    <message>
        <source>% нормы</source>
        <translation>% of norm</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Продукт</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Грамм</source>
        <translation>Grams</translation>
    </message>
    <message>
        <source>ГИ</source>
        <translation>GI</translation>
    </message>
    <message>
        <source>Активность</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Занятие</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Минут</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Показания и лекарства</source>
        <translation>Readings and medicines</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>ReportPeriodDialog</name>
    <message>
        <source>Отчет для диетолога</source>
        <translation>Report for a dietitian</translation>
    </message>
    <message>
        <source>Отчет в PDF: профиль и нормы, съеденное по дням, вес, замеры и показания за выбранные дни.</source>
        <translation>A PDF report: the profile and norms, the meals of each day, the weight, measurements and readings of the chosen days.</translation>
    </message>
    <message>
        <source>С</source>
        <translation>From</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Сжигатель калорий</source>
        <translation>Calorie burner</translation>
    </message>
    <message>
        <source>Приемы пищи</source>
        <translation>Meals</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Показания, измерения и прием лекарств</source>
        <translation>Readings, measurements and medicines</translation>
    </message>
    <message>
        <source>Показывать список ранее используемых видов деятельности (история в сжигателе калорий)</source>
        <translation>Show the activities used before (history in the calorie burner)</translation>
    </message>
    <message>
        <source>Вычитать из набранных калорий, калории потраченные в сжигателе (не рекомендуется)</source>
        <translation>Subtract the calories burned in the burner from the calories eaten (not recommended)</translation>
    </message>
    <message>
        <source>Отключить дополнительное поле (комментарии в приемах пищи)</source>
        <translation>Hide the extra field (comments on meals)</translation>
    </message>
    <message>
        <source>Отключить Хлебные Единицы</source>
        <translation>Hide bread units</translation>
    </message>
    <message>
        <source>Сортировать приемы по времени от раннего к позднему</source>
        <translation>Sort meals by time, earliest first</translation>
    </message>
    <message>
        <source>Отображать время добавления каждого продукта (обычно отображается время первого добавленного продукта в приеме пищи)</source>
        <translation>Show the time of every product (usually only the time of the first product of a meal is shown)</translation>
    </message>
    <message>
        <source>Отключить ГИ и ГН</source>
        <translation>Hide GI and GL</translation>
    </message>
    <message>
        <source>Не использовать общую базу продуктов</source>
        <translation>Do not use the shared product base</translation>
    </message>
    <message>
        <source>Отключить расширенные края</source>
        <translation>Turn off extended borders</translation>
    </message>
    <message>
        <source>Отключить оформление</source>
        <translation>Turn off the theme</translation>
    </message>
    <message>
        <source>Сворачивать программу в трэй (рядом с часами)</source>
        <translation>Minimise to the tray (next to the clock)</translation>
    </message>
    <message>
        <source>Округлить калорийность БЖУ (4/9/4 ккал)</source>
        <translation>Round the energy of protein, fat and carbs (4/9/4 kcal)</translation>
    </message>
    <message>
        <source>Отображать время добавления каждого показания</source>
        <translation>Show the time of every reading</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>1 ХЕ равна (грамм)</source>
        <translation>1 BU equals (grams)</translation>
    </message>
</context>
<context>
    <name>ShippedBaseInstall</name>
    <message>
        <source>Полученная база продуктов пуста.</source>
        <translation>The product base received is empty.</translation>
    </message>
    <message>
        <source>Полученный файл не похож на базу продуктов.</source>
        <translation>The file received does not look like a product base.</translation>
    </message>
    <message>
        <source>Не удалось сохранить копию базы продуктов &quot;%1&quot;: %2</source>
        <translation>Could not keep a copy of the product base &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось записать базу продуктов &quot;%1&quot;: %2</source>
        <translation>Could not write the product base &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>SpreadsheetExport</name>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Экспорт завершен, открыть файл?</source>
        <translation>Export finished. Open the file?</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>новый</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Калькулятор калорий Zumo</source>
        <translation>Zumo calorie calculator</translation>
    </message>
    <message>
        <source>Добро пожаловать в программу Зумо!</source>
        <translation>Welcome to Zumo!</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Стартовать вместе с Windows</source>
        <translation>Start with the system</translation>
    </message>
    <message>
        <source> Выбор профиля </source>
        <translation> Choose a profile </translation>
    </message>
    <message>
        <source>Зумо 2014</source>
        <translation>Zumo 2014</translation>
    </message>
    <message>
        <source>Вк</source>
        <translation>VK</translation>
    </message>
    <message>
        <source>Группа в Вконтакте</source>
        <translation>Group on VKontakte</translation>
    </message>
    <message>
        <source>Ок</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Группа в Одноклассниках</source>
        <translation>Group on Odnoklassniki</translation>
    </message>
    <message>
        <source>Ф</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Форум программы</source>
        <translation>The program&apos;s forum</translation>
    </message>
    <message>
        <source>Введите имя профиля.</source>
        <translation>Enter a profile name.</translation>
    </message>
    <message>
        <source>Имя профиля слишком длинное, сократите его: в имени папки помещается не больше 255 латинских или 127 русских букв.</source>
        <translation>The profile name is too long, please shorten it: a folder name holds at most 255 Latin or 127 Cyrillic letters.</translation>
    </message>
    <message>
        <source>Имя профиля &quot;%1&quot; не подходит: оно не может содержать символы &quot; * / : &lt; &gt; ? \ ` | ; и переносы строк и не может быть &quot;.&quot;, &quot;..&quot; или именем папки или общего файла программы (data, recipes, userbase.csv, meri.csv, userburn.csv, userex.csv, usermed.csv, usersources.csv).</source>
        <translation>The profile name &quot;%1&quot; will not do: it cannot contain the characters &quot; * / : &lt; &gt; ? \ ` | ; or line breaks, and it cannot be &quot;.&quot;, &quot;..&quot; or the name of a folder or shared file of the program (data, recipes, userbase.csv, meri.csv, userburn.csv, userex.csv, usermed.csv, usersources.csv).</translation>
    </message>
    <message>
        <source>Не выбран не один профиль, закрыть программу?</source>
        <translation>No profile is chosen. Close the program?</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>В среднем:</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>Дней: </source>
        <translation>Days: </translation>
    </message>
    <message>
        <source> | Изменение веса: +</source>
        <translation> | Weight change: +</translation>
    </message>
    <message>
        <source> | Изменение веса: </source>
        <translation> | Weight change: </translation>
    </message>
    <message>
        <source> кг</source>
        <translation> kg</translation>
    </message>
</context>
<context>
    <name>StatsCharts</name>
    <message>
        <source>График набранных калорий</source>
        <translation>Chart of calories eaten</translation>
    </message>
    <message>
        <source>График сжигателя калорий</source>
        <translation>Chart of calories burned</translation>
    </message>
    <message>
        <source>График изменения веса</source>
        <translation>Chart of the weight</translation>
    </message>
    <message>
        <source>Баланс БЖУ (% ккал)</source>
        <translation>Protein/fat/carb balance (% kcal)</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
</context>
<context>
    <name>StatsTab</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Белки</source>
        <translation>Proteins</translation>
    </message>
    <message>
        <source>Б/кг</source>
        <translation>P/kg</translation>
    </message>
    <message>
        <source>Жиры</source>
        <translation>Fats</translation>
    </message>
    <message>
        <source>Ж/кг</source>
        <translation>F/kg</translation>
    </message>
    <message>
        <source>Углеводы</source>
        <translation>Carbs</translation>
    </message>
    <message>
        <source>У/кг</source>
        <translation>C/kg</translation>
    </message>
    <message>
        <source>ккал</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Дефицит</source>
        <translation>Deficit</translation>
    </message>
    <message>
        <source>Сжигатель</source>
        <translation>Burner</translation>
    </message>
    <message>
        <source>Вода</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>ХЕ</source>
        <translation>BU</translation>
    </message>
    <message>
        <source>Комментарий</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Выберите день чтобы просмотреть подробнее</source>
        <translation>Choose a day to see it in detail</translation>
    </message>
    <message>
        <source>% показывает сколько калорий приходится на белки жиры или углеводы из набранных калорий (важно для сбалансированности питания)</source>
        <translation>% shows the share of the calories eaten that came from protein, fat or carbs (it matters for a balanced diet)</translation>
    </message>
    <message>
        <source>Загружать последние:</source>
        <translation>Load the last:</translation>
    </message>
    <message>
        <source>дней</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Экспортировать статистику</source>
        <translation>Export the statistics</translation>
    </message>
    <message>
        <source>Заполнить приемы пищи из выбранного дня</source>
        <translation>Fill the meals from the chosen day</translation>
    </message>
    <message>
        <source>Чтобы посмотреть другой график кликните по нему</source>
        <translation>Click a chart to see another one</translation>
    </message>
    <message>
        <source>Удалить без возврата данные за </source>
        <translation>Delete for good the data of </translation>
    </message>
    <message>
        <source>Не удалось удалить файл &quot;%1&quot;: %2</source>
        <translation>Could not delete the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось записать комментарий в &quot;%1&quot;: %2</source>
        <translation>Could not write the comment to &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>SyncApply</name>
    <message>
        <source>не удалось создать папку %1</source>
        <translation>could not create the folder %1</translation>
    </message>
    <message>
        <source>слишком много резервных копий за сегодня</source>
        <translation>too many backups today</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Синхронизация</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Внимание! Синхронизируется только текущий профиль!</source>
        <translation>Attention! Only the current profile is synchronised!</translation>
    </message>
    <message>
        <source>Все совпадающие данные будут заменены.</source>
        <translation>All matching data will be replaced.</translation>
    </message>
    <message>
        <source>(база продуктов не синхронизируется, используйте экспорт/импорт
на вкладке продукты или в меню программы)</source>
        <translation>(the product base is not synchronised; use the export/import
on the Products tab or in the program menu)</translation>
    </message>
    <message>
        <source>Либо воспользуйтесь возможностью экспорта / импорта данных в файл, чтобы не хранить данные на сервере.</source>
        <translation>Or export / import the data to a file, so as not to keep them on the server.</translation>
    </message>
    <message>
        <source>Профили на обоих компьютерах должны называться одинаково. Закачайте данные на сервер на том компьютере, где они заполнены, и скачайте их в программу на том, где их нет.</source>
        <translation>The profiles must have the same name on both computers. Upload the data to the server on the computer where they are filled in, and download them into the program on the one where they are not.</translation>
    </message>
    <message>
        <source>Аккаунт:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>От 14 до 16 символов. Придумайте аккаунт и введите его на обоих компьютерах.</source>
        <translation>14 to 16 characters. Make up an account and enter it on both computers.</translation>
    </message>
    <message>
        <source>Закачать данные на сервер</source>
        <translation>Upload data to the server</translation>
    </message>
    <message>
        <source>Скачать данные в программу</source>
        <translation>Download data into the program</translation>
    </message>
    <message>
        <source>Выгрузить в файл</source>
        <translation>Export to a file</translation>
    </message>
    <message>
        <source>Загрузить из файла</source>
        <translation>Import from a file</translation>
    </message>
    <message>
        <source>Заполните аккаунт.</source>
        <translation>Fill in the account.</translation>
    </message>
    <message>
        <source>Аккаунт не может содержать &quot;/&quot;, &quot;\&quot; и управляющие символы.</source>
        <translation>The account cannot contain &quot;/&quot;, &quot;\&quot; or control characters.</translation>
    </message>
    <message>
        <source>Не удалось сохранить данные на сервере.
%1</source>
        <translation>Could not save the data on the server.
%1</translation>
    </message>
    <message>
        <source>Данные успешно сохранены на сервере.</source>
        <translation>The data were saved on the server.</translation>
    </message>
    <message>
        <source>Сервер не подтвердил, что сохранил данные. Его ответ:
%1</source>
        <translation>The server did not confirm that it saved the data. Its reply:
%1</translation>
    </message>
    <message>
        <source>(пусто)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Не заполнен аккаунт!</source>
        <translation>The account is empty!</translation>
    </message>
    <message>
        <source>На сервере не хранится таких данных! Проверьте имя профиля или аккаунт.</source>
        <translation>The server holds no such data! Check the profile name or the account.</translation>
    </message>
    <message>
        <source>Текст (*.txt)|*.txt</source>
        <translation>Text (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Экспорт успешно завершен.</source>
        <translation>The export is complete.</translation>
    </message>
    <message>
        <source>Ошибка. Что-то пошло не так!</source>
        <translation>Error. Something went wrong!</translation>
    </message>
    <message>
        <source>Текст (*.txt *.bak)|*.txt;*.bak</source>
        <translation>Text (*.txt *.bak)|*.txt;*.bak</translation>
    </message>
    <message>
        <source>Что-то пошло не так!</source>
        <translation>Something went wrong!</translation>
    </message>
    <message>
        <source>[ Дата: %1 ]  Синхронизировать?</source>
        <translation>[ Date: %1 ]  Synchronise?</translation>
    </message>
    <message>
        <source>Не удалось сделать резервную копию профиля &quot;%1&quot;: %2
Синхронизация отменена, данные не изменены.</source>
        <translation>Could not back up the profile &quot;%1&quot;: %2
The synchronisation was cancelled, no data were changed.</translation>
    </message>
    <message>
        <source>Не могу создать папку для профиля &quot;%1&quot;, возможно не обладаю достаточными правами.
Синхронизация отменена, данные не изменены.</source>
        <translation>Cannot create the folder of the profile &quot;%1&quot;, perhaps for lack of permissions.
The synchronisation was cancelled, no data were changed.</translation>
    </message>
    <message>
        <source>Синхронизация остановлена: не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>The synchronisation stopped: could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Данные профиля до синхронизации сохранены в файле &quot;%1&quot;, их можно вернуть кнопкой «Загрузить из файла».</source>
        <translation>The profile&apos;s data from before the synchronisation are saved in the file &quot;%1&quot;; &quot;Import from a file&quot; brings them back.</translation>
    </message>
    <message>
        <source>Синхронизация завершена.</source>
        <translation>The synchronisation is complete.</translation>
    </message>
    <message>
        <source>Не удалось подготовить файл &quot;%1&quot; к синхронизации: %2</source>
        <translation>Could not prepare the file &quot;%1&quot; for the synchronisation: %2</translation>
    </message>
</context>
<context>
    <name>SyncFile</name>
    <message>
        <source>строка &quot;%1&quot; не может быть передана, она читалась бы как начало другого файла</source>
        <translation>the line &quot;%1&quot; cannot be carried, it would read as the start of another file</translation>
    </message>
</context>
<context>
    <name>StatusArea</name>
    <message>
        <source>Нет связи с сайтом программы</source>
        <translation>The program's site cannot be reached</translation>
    </message>
    <message>
        <source>Сайт программы на связи. Нажмите, чтобы обновить базу продуктов</source>
        <translation>The program's site can be reached. Click to update the product base</translation>
    </message>
    <message>
        <source>Нажмите, чтобы обновить базу продуктов</source>
        <translation>Click to update the product base</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>это не обычный файл, а прочитать можно только файл на диске.</source>
        <translation>it is not a regular file, and only a file on disk can be read.</translation>
    </message>
    <message>
        <source>файл слишком большой: программа читает файлы не больше %1 МБ.</source>
        <translation>the file is too large: the program reads files of at most %1 MB.</translation>
    </message>
</context>
<context>
    <name>ThemeFiles</name>
    <message>
        <source>Светлая</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Темная</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Контрастная</source>
        <translation>High contrast</translation>
    </message>
</context>
<context>
    <name>TheoryWindow</name>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Страница %1 не найдена в папке программы.</source>
        <translation>The page %1 was not found in the program folder.</translation>
    </message>
</context>
<context>
    <name>TrainingFiles</name>
    <message>
        <source>Название тренировки &quot;%1&quot; не подходит: оно не может содержать символы &quot; * / : &lt; &gt; ? \ ` | и переносы строк и не может начинаться с точки.</source>
        <translation>The workout name &quot;%1&quot; will not do: it cannot contain the characters &quot; * / : &lt; &gt; ? \ ` | or line breaks, and it cannot start with a dot.</translation>
    </message>
    <message>
        <source>Не удалось сохранить тренировку &quot;%1&quot;: %2</source>
        <translation>Could not save the workout &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>нет доступа к папке</source>
        <translation>no access to the folder</translation>
    </message>
    <message>
        <source>Не удалось прочитать тренировку &quot;%1&quot;: %2</source>
        <translation>Could not read the workout &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось удалить тренировку &quot;%1&quot;: %2</source>
        <translation>Could not delete the workout &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; слишком большой для плана тренировки. План не изменен.</source>
        <translation>The file &quot;%1&quot; is too large for a workout plan. The plan is unchanged.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TrainingPlan</name>
    <message>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Подходы</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>х Раз</source>
        <translation>x Reps</translation>
    </message>
    <message>
        <source>Минут</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Примечания</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>TrainingsTab</name>
    <message>
        <source>Выберите упражнение</source>
        <translation>Choose an exercise</translation>
    </message>
    <message>
        <source>Снаряд</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Часть тела</source>
        <translation>Body part</translation>
    </message>
    <message>
        <source>Мыщца</source>
        <translation>Muscle</translation>
    </message>
    <message>
        <source>Утяжеление</source>
        <translation>Extra weight</translation>
    </message>
    <message>
        <source>Подходов</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Повторений</source>
        <translation>Reps</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>- для отметки выполненных упражнений (клик в первом столбце)</source>
        <translation>- marks the exercises done (click in the first column)</translation>
    </message>
    <message>
        <source>достигнут предел в упражнении -</source>
        <translation>limit reached in the exercise -</translation>
    </message>
    <message>
        <source>Поиск упражнения онлайн</source>
        <translation>Search for the exercise online</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Добавить упражнение в базу</source>
        <translation>Add an exercise to the base</translation>
    </message>
    <message>
        <source>Экспортировать набор упражнений</source>
        <translation>Export the exercise set</translation>
    </message>
    <message>
        <source>Импортировать набор упражнений</source>
        <translation>Import an exercise set</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Тренировочный план (введите название и составьте план тренировки)</source>
        <translation>Workout plan (enter a name and put the plan together)</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать все</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Введите название упражнения.</source>
        <translation>Enter the name of the exercise.</translation>
    </message>
    <message>
        <source>Придумайте название для данной тренировки.</source>
        <translation>Think of a name for this workout.</translation>
    </message>
    <message>
        <source>Тренировка &quot;%1&quot; успешно сохранена.</source>
        <translation>The workout &quot;%1&quot; was saved.</translation>
    </message>
    <message>
        <source>Удалить - %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>Основная тренировка</source>
        <translation>Main workout</translation>
    </message>
</context>
<context>
    <name>UnreadableFile</name>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2
Он не будет перезаписан, чтобы не пропало то, что в нем есть.</source>
        <translation>Could not read the file &quot;%1&quot;: %2
It will not be overwritten, so that what it holds is not lost.</translation>
    </message>
    <message>
        <source>Показано то, что было сохранено рядом с ним, в &quot;%1&quot;.</source>
        <translation>Shown is what was saved beside it, in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не удалось сохранить изменения в &quot;%1&quot;: %2</source>
        <translation>Could not save the changes to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не удалось прочитать, поэтому он не перезаписан. Изменения сохранены рядом с ним, в &quot;%2&quot;.</source>
        <translation>The file &quot;%1&quot; could not be read, so it was not overwritten. The changes were saved beside it, in &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Обновление программы</source>
        <translation>Program update</translation>
    </message>
    <message>
        <source>Настоятельно рекомендуется устанавливать все обновления!</source>
        <translation>Installing every update is strongly recommended!</translation>
    </message>
    <message>
        <source>В них исправляются ошибки, и расширяется функционал программы.</source>
        <translation>They fix faults and extend what the program can do.</translation>
    </message>
    <message>
        <source>Скачать</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Открыть в браузере страницу новой версии</source>
        <translation>Open the page of the new version in the browser</translation>
    </message>
    <message>
        <source>Открыть сайт</source>
        <translation>Open the site</translation>
    </message>
    <message>
        <source>Напомнить позже</source>
        <translation>Remind me later</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Профили</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>[ История версий ]</source>
        <translation>[ Version history ]</translation>
    </message>
    <message>
        <source>Автоматически устанавливать важные обновления</source>
        <translation>Install important updates automatically</translation>
    </message>
    <message>
        <source>Выключите эту опцию если наблюдаются проблемы с обновлением</source>
        <translation>Turn this option off if updating causes problems</translation>
    </message>
    <message>
        <source>Сайт программы не сообщил адрес страницы новой версии.</source>
        <translation>The program's site did not give the address of the new version's page.</translation>
    </message>
    <message>
        <source>Не удалось открыть страницу в браузере: %1</source>
        <translation>Could not open the page in the browser: %1</translation>
    </message>
    <message>
        <source>Адрес сайта программы не задан.</source>
        <translation>The address of the program's site is not set.</translation>
    </message>
</context>
<context>
    <name>UserBaseDialog</name>
    <message>
        <source>Не удалось прочитать %1 &quot;%2&quot;: %3</source>
        <translation>Could not read %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Удалить - %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не удалось прочитать, поэтому он не будет перезаписан: иначе пропадут сохраненные в нем %2.</source>
        <translation>The file &quot;%1&quot; could not be read, so it will not be overwritten: %2 saved in it would be lost.</translation>
    </message>
    <message>
        <source>Не удалось сохранить &quot;%1&quot;: %2</source>
        <translation>Could not save &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>База сохранена. Все последние изменения внесены.</source>
        <translation>The base is saved with all the latest changes.</translation>
    </message>
</context>
<context>
    <name>VendorCall</name>
    <message>
        <source>Сервис не ответил вовремя.</source>
        <translation>The service did not answer in time.</translation>
    </message>
    <message>
        <source>Отменено.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Ответ сервиса слишком велик.</source>
        <translation>The reply of the service is too large.</translation>
    </message>
    <message>
        <source>Сервис ответил ошибкой %1.</source>
        <translation>The service answered with error %1.</translation>
    </message>
    <message>
        <source>Ответ сервиса пришёл не полностью.</source>
        <translation>The reply of the service arrived incomplete.</translation>
    </message>
</context>
<context>
    <name>VendorService</name>
    <message>
        <source>Адрес сервиса не задан.</source>
        <translation>The address of the service is not set.</translation>
    </message>
    <message>
        <source>Сервис дал неверный адрес.</source>
        <translation>The service gave a wrong address.</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Версия еще не проверена: сайт программы не ответил.</source>
        <translation>The version has not been checked yet: the program's site has not answered.</translation>
    </message>
    <message>
        <source>Версия актуальна, обновление не требуется.</source>
        <translation>The version is current, no update is needed.</translation>
    </message>
    <message>
        <source>Версия устарела, обновите программу!</source>
        <translation>The version is out of date, please update the program!</translation>
    </message>
    <message>
        <source>Версия: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Дата: </source>
        <translation>Date: </translation>
    </message>
</context>
<context>
    <name>WaterDialog</name>
    <message>
        <source>Вода: %1 мл.
Лимит: %2</source>
        <translation>Water: %1 ml
Limit: %2</translation>
    </message>
    <message>
        <source>Выпить воды</source>
        <translation>Drink water</translation>
    </message>
    <message>
        <source>Не забывайте пить достаточно чистой воды, за 15 минут до еды и не раньше 1-2 часов после. Только насыщенные водой клетки могут растворять жиры. 1,5-2 литра в день.</source>
        <translation>Remember to drink enough plain water: 15 minutes before a meal and not until 1-2 hours after it. Only cells full of water can break down fat. 1,5-2 litres a day.</translation>
    </message>
    <message>
        <source>Выпить стакан (200 мл)</source>
        <translation>Drink a glass (200 ml)</translation>
    </message>
    <message>
        <source>Выпить полстакана (100 мл)</source>
        <translation>Drink half a glass (100 ml)</translation>
    </message>
    <message>
        <source>Выпить четверть стакана (50 мл)</source>
        <translation>Drink a quarter glass (50 ml)</translation>
    </message>
    <message>
        <source>Произвольное количество</source>
        <translation>Any amount</translation>
    </message>
    <message>
        <source>Чтобы уменьшить введите отрицательное значение</source>
        <translation>Enter a negative value to take some away</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Расчет нормы воды учитывает воду, которая идет из продуктов и напитков (40% жидкостей), в статистике отображается только вода, которую Вы добавляете посредством счетчика воды. </source>
        <translation>The water norm allows for the water that comes with food and drinks (40% of all fluid); the statistics show only the water you add with the water counter. </translation>
    </message>
</context>
<context>
    <name>WebSearch</name>
    <message>
        <source>упражнение</source>
        <translation>exercise</translation>
    </message>
</context>
<context>
    <name>WeightTrend</name>
    <message>
        <source>Тренд веса: недостаточно данных</source>
        <translation>Weight trend: not enough data</translation>
    </message>
    <message>
        <source>Тренд веса: %1 кг в неделю</source>
        <translation>Weight trend: %1 kg a week</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Калькулятор калорий Зумо</source>
        <translation>Zumo calorie calculator</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ВНИМАНИЕ !!! Программа уже запущена (возможно она свернута)</source>
        <translation>ATTENTION!!! The program is already running (it may be minimised)</translation>
    </message>
</context>
<context>
    <name>ProgramHelp</name>
    <message>
        <source>Руководство не найдено: %1</source>
        <translation>The user guide was not found: %1</translation>
    </message>
    <message>
        <source>Не удалось открыть руководство в браузере: %1</source>
        <translation>Could not open the user guide in the browser: %1</translation>
    </message>
</context>
</TS>
