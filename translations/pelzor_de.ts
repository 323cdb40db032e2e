<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>Cl~ose</source>
        <translation>~Schließen</translation>
    </message>
    <message>
        <source>Open an Archive</source>
        <translation>Archiv öffnen</translation>
    </message>
    <message>
        <source>%1
is not a known archive type.</source>
        <translation>%1
ist keine bekannte Archivart.</translation>
    </message>
    <message>
        <source>Getting file list...</source>
        <translation>Dateiliste wird gelesen...</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Wird geschlossen</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Dateien werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Moved %1 to the trash.</source>
        <translation>%1 in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1 was deleted for good: there is no trash for it.</source>
        <translation>%1 wurde endgültig gelöscht: Dafür gibt es keinen Papierkorb.</translation>
    </message>
    <message>
        <source>Unable to delete %1.</source>
        <translation>%1 kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation>Dateien werden gelöscht...</translation>
    </message>
    <message>
        <source>Extracting files...</source>
        <translation>Dateien werden entpackt...</translation>
    </message>
    <message>
        <source>Creating EXE file...</source>
        <translation>EXE-Datei wird erstellt...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>~File</source>
        <translation>~Datei</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Dateioperationen</translation>
    </message>
    <message>
        <source>~New...</source>
        <translation>~Neu...</translation>
    </message>
    <message>
        <source>Create a new archive</source>
        <translation>Ein neues Archiv anlegen</translation>
    </message>
    <message>
        <source>Create a new archive file</source>
        <translation>Eine neue Archivdatei anlegen</translation>
    </message>
    <message>
        <source>~Open...</source>
        <translation>Ö~ffnen...</translation>
    </message>
    <message>
        <source>Open an archive file</source>
        <translation>Eine Archivdatei öffnen</translation>
    </message>
    <message>
        <source>Open an existing archive</source>
        <translation>Ein vorhandenes Archiv öffnen</translation>
    </message>
    <message>
        <source>~Reload</source>
        <translation>Neu ~laden</translation>
    </message>
    <message>
        <source>List the archive again</source>
        <translation>Das Archiv neu auflisten</translation>
    </message>
    <message>
        <source>~Close</source>
        <translation>~Schließen</translation>
    </message>
    <message>
        <source>Close the current file</source>
        <translation>Die aktuelle Datei schließen</translation>
    </message>
    <message>
        <source>E~xit</source>
        <translation>~Beenden</translation>
    </message>
    <message>
        <source>Exit Pelzor</source>
        <translation>Pelzor beenden</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Dieses Programm beenden</translation>
    </message>
    <message>
        <source>~Action</source>
        <translation>~Aktion</translation>
    </message>
    <message>
        <source>Action menu</source>
        <translation>Menü Aktion</translation>
    </message>
    <message>
        <source>~Add files...</source>
        <translation>Dateien ~hinzufügen...</translation>
    </message>
    <message>
        <source>Add files to the archive</source>
        <translation>Dateien zum Archiv hinzufügen</translation>
    </message>
    <message>
        <source>Add file(s) to archive</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>~Delete files...</source>
        <translation>Dateien ~löschen...</translation>
    </message>
    <message>
        <source>Delete files from the archive</source>
        <translation>Dateien aus dem Archiv löschen</translation>
    </message>
    <message>
        <source>Delete file(s) from archive</source>
        <translation>Datei(en) aus dem Archiv löschen</translation>
    </message>
    <message>
        <source>~View...</source>
        <translation>~Anzeigen...</translation>
    </message>
    <message>
        <source>View the selected file or files</source>
        <translation>Die markierte(n) Datei(en) anzeigen</translation>
    </message>
    <message>
        <source>View the selected file(s)</source>
        <translation>Markierte Datei(en) anzeigen</translation>
    </message>
    <message>
        <source>~Extract...</source>
        <translation>~Entpacken...</translation>
    </message>
    <message>
        <source>Extract files from the archive</source>
        <translation>Dateien aus dem Archiv entpacken</translation>
    </message>
    <message>
        <source>Extract the selected file(s)</source>
        <translation>Markierte Datei(en) entpacken</translation>
    </message>
    <message>
        <source>Extract ~here</source>
        <translation>H~ier entpacken</translation>
    </message>
    <message>
        <source>Extract every entry beside the archive, into a folder of its own when it holds several</source>
        <translation>Alle Einträge neben das Archiv entpacken, in einen eigenen Ordner, wenn es mehrere enthält</translation>
    </message>
    <message>
        <source>Make EXE ~file</source>
        <translation>E~XE-Datei erstellen</translation>
    </message>
    <message>
        <source>Create an .EXE file</source>
        <translation>Eine .EXE-Datei erstellen</translation>
    </message>
    <message>
        <source>~Select All</source>
        <translation>Alles ~markieren</translation>
    </message>
    <message>
        <source>Deselect A~ll</source>
        <translation>Alle ab~wählen</translation>
    </message>
    <message>
        <source>~Folder view</source>
        <translation>~Ordneransicht</translation>
    </message>
    <message>
        <source>Show one folder at a time or every entry in one list</source>
        <translation>Einen Ordner nach dem anderen oder alle Einträge in einer Liste zeigen</translation>
    </message>
    <message>
        <source>Show the archive folder by folder</source>
        <translation>Das Archiv Ordner für Ordner zeigen</translation>
    </message>
    <message>
        <source>Filte~r by name...</source>
        <translation>Nach Namen ~filtern...</translation>
    </message>
    <message>
        <source>Show only the entries whose names hold a text</source>
        <translation>Nur die Einträge zeigen, deren Namen einen Text enthalten</translation>
    </message>
    <message>
        <source>~Cancel</source>
        <translation>Abb~rechen</translation>
    </message>
    <message>
        <source>Stop the running archiver</source>
        <translation>Das laufende Archivprogramm anhalten</translation>
    </message>
    <message>
        <source>~Options</source>
        <translation>~Optionen</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <source>~Settings...</source>
        <translation>~Einstellungen...</translation>
    </message>
    <message>
        <source>View/change program settings</source>
        <translation>Programmeinstellungen anzeigen/ändern</translation>
    </message>
    <message>
        <source>~Archivers...</source>
        <translation>~Archivprogramme...</translation>
    </message>
    <message>
        <source>Select archive programs</source>
        <translation>Archivprogramme auswählen</translation>
    </message>
    <message>
        <source>Archiver ~output...</source>
        <translation>Archivprogramm-A~usgabe...</translation>
    </message>
    <message>
        <source>Show the last command and what the archiver printed</source>
        <translation>Den letzten Befehl und die Ausgabe des Archivprogramms zeigen</translation>
    </message>
    <message>
        <source>~Help</source>
        <translation>~Hilfe</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menü Hilfe</translation>
    </message>
    <message>
        <source>~Introduction</source>
        <translation>~Einführung</translation>
    </message>
    <message>
        <source>View help on Pelzor</source>
        <translation>Hilfe zu Pelzor anzeigen</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>~About...</source>
        <translation>Ü~ber...</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>~Open</source>
        <translation>Ö~ffnen</translation>
    </message>
    <message>
        <source>%1 archives cannot be added to here.</source>
        <translation>Zu %1-Archiven kann hier nichts hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1 archives cannot be deleted from here.</source>
        <translation>Aus %1-Archiven kann hier nichts gelöscht werden.</translation>
    </message>
    <message>
        <source>%1 archives cannot be made self-extracting here.</source>
        <translation>%1-Archive können hier nicht selbstentpackend gemacht werden.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Keine Dateien markiert.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Nicht genug freier Platz</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Specified extract directory not found. Create it?</source>
        <translation>Der angegebene Zielordner zum Entpacken fehlt. Anlegen?</translation>
    </message>
    <message>
        <source>Unable to create directory.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to extract %2 to view.</source>
        <translation>In %1 ist nicht genug freier Platz, um %2 zum Anzeigen zu entpacken.</translation>
    </message>
    <message>
        <source>Archive file selected. spawning...</source>
        <translation>Archivdatei gewählt, wird gestartet...</translation>
    </message>
    <message>
        <source>Unable to start a new process to view &apos;%1&apos;.</source>
        <translation>Zum Anzeigen von &apos;%1&apos; kann kein neuer Prozess gestartet werden.</translation>
    </message>
    <message>
        <source>Unable to open viewer on &apos;%1&apos;.</source>
        <translation>Der Betrachter kann &apos;%1&apos; nicht öffnen.</translation>
    </message>
    <message>
        <source>Whoa!</source>
        <translation>Vorsicht!</translation>
    </message>
    <message>
        <source>%1 is a program. Are you sure you want to just run it?</source>
        <translation>%1 ist ein Programm. Wollen Sie es wirklich einfach ausführen?</translation>
    </message>
    <message>
        <source>Unable to view/edit %1.</source>
        <translation>%1 kann nicht angezeigt/bearbeitet werden.</translation>
    </message>
    <message>
        <source>%1 is a directory and is not viewed.</source>
        <translation>%1 ist ein Ordner und wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>Unable to extract %1 to view.</source>
        <translation>%1 kann zum Anzeigen nicht entpackt werden.</translation>
    </message>
    <message>
        <source>%1 is a link or a directory, not a file, and is not viewed.</source>
        <translation>%1 ist ein Link oder ein Ordner, keine Datei, und wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>Extracting &apos;%1&apos; to view...</source>
        <translation>&apos;%1&apos; wird zum Anzeigen entpackt...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <translation>
            <numerusform>%1 von %n Eintrag</numerusform>
            <numerusform>%1 von %n Einträgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n selected</source>
        <translation>
            <numerusform>, %n markiert</numerusform>
            <numerusform>, %n markiert</numerusform>
        </translation>
    </message>
    <message>
        <source>~Test archive</source>
        <translation>Archiv ~testen</translation>
    </message>
    <message>
        <source>Check the archive, or the selected entries, for damage</source>
        <translation>Das Archiv oder die markierten Einträge auf Schäden prüfen</translation>
    </message>
    <message>
        <source>Testing the archive...</source>
        <translation>Archiv wird getestet...</translation>
    </message>
    <message>
        <source>%1 archives cannot be tested here.</source>
        <translation>%1-Archive können hier nicht getestet werden.</translation>
    </message>
    <message>
        <source>%1
is no longer there; it was taken off the list of recent archives.</source>
        <translation>%1
ist nicht mehr vorhanden; es wurde aus der Liste der zuletzt geöffneten Archive entfernt.</translation>
    </message>
    <message>
        <source>The desktop's list of recent files was not changed: %1</source>
        <translation>Die Liste der zuletzt verwendeten Dateien des Desktops wurde nicht geändert: %1</translation>
    </message>
    <message>
        <source>The program tests whole archives only: the whole archive was tested.</source>
        <translation>Das Programm testet nur ganze Archive: Das ganze Archiv wurde getestet.</translation>
    </message>
    <message>
        <source>The test found these entries damaged, or could not read them:</source>
        <translation>Der Test hat diese Einträge beschädigt gefunden oder konnte sie nicht lesen:</translation>
    </message>
    <message numerus="yes">
        <source>Tested %n entries: no errors.</source>
        <translation>
            <numerusform>%n Eintrag geprüft: keine Fehler.</numerusform>
            <numerusform>%n Einträge geprüft: keine Fehler.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tested %n entries: %1 bad.</source>
        <translation>
            <numerusform>%n Eintrag geprüft: %1 beschädigt.</numerusform>
            <numerusform>%n Einträge geprüft: %1 beschädigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>No archive file specified.</source>
        <translation>Keine Archivdatei angegeben.</translation>
    </message>
    <message>
        <source>No list file specified.</source>
        <translation>Keine Listendatei angegeben.</translation>
    </message>
    <message>
        <source>Unknown archive type.</source>
        <translation>Unbekannte Archivart.</translation>
    </message>
    <message>
        <source>Unable to build file list.</source>
        <translation>Die Dateiliste kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>Unable to open %1, error code = %2</source>
        <translation>%1 kann nicht geöffnet werden, Fehlercode = %2</translation>
    </message>
    <message>
        <source>Could not tell which entries are encrypted: %1</source>
        <translation>Es ließ sich nicht feststellen, welche Einträge verschlüsselt sind: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Archiver output</source>
        <translation>Ausgabe des Archivprogramms</translation>
    </message>
    <message>
        <source>No archiver has run yet.</source>
        <translation>Es ist noch kein Archivprogramm gelaufen.</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>verschlüsselt</translation>
    </message>
    <message>
        <source>Archive contents</source>
        <translation>Archivinhalt</translation>
    </message>
    <message>
        <source>Drops of more than 100 files are not allowed;
Ignoring every file over 100.</source>
        <translation>Es können höchstens 100 Dateien abgelegt werden;
alle Dateien über 100 werden übergangen.</translation>
    </message>
    <message>
        <source>Extracting file(s), please wait...</source>
        <translation>Datei(en) werden entpackt, bitte warten...</translation>
    </message>
    <message>
        <source>Unable to extract the selected files.</source>
        <translation>Die markierten Dateien können nicht entpackt werden.</translation>
    </message>
    <message>
        <source>Unable to complete the drag operation.</source>
        <translation>Das Ziehen kann nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>A folder cannot be viewed: Enter opens it.</source>
        <translation>Ein Ordner kann nicht angezeigt werden: Die Eingabetaste öffnet ihn.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>Nothing was extracted: every file was skipped.</source>
        <translation>Nichts wurde entpackt: Alle Dateien wurden übersprungen.</translation>
    </message>
    <message>
        <source>The entries to extract take %1, but only %2 are free on the disk of %3.

Extract anyway?</source>
        <translation>Die zu entpackenden Einträge belegen %1, auf dem Datenträger von %3 sind aber nur %2 frei.

Trotzdem entpacken?</translation>
    </message>
    <message>
        <source>Unable to create a private work directory.</source>
        <translation>Ein privater Arbeitsordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to initialize Pelzor.</source>
        <translation>Pelzor kann nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>app::FolderPane</name>
    <message>
        <source>Archive folder</source>
        <translation>Archivordner</translation>
    </message>
    <message>
        <source>Part of a name; Esc closes</source>
        <translation>Teil eines Namens; Esc schließt</translation>
    </message>
</context>
<context>
    <name>app::ListedScope</name>
    <message>
        <source>Getting file list</source>
        <translation>Dateiliste wird gelesen</translation>
    </message>
    <message>
        <source>Unable to open this archive.</source>
        <translation>Dieses Archiv kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>An error occurred opening %1:
%2</source>
        <translation>Beim Öffnen von %1 ist ein Fehler aufgetreten:
%2</translation>
    </message>
    <message>
        <source>Looking for encrypted entries</source>
        <translation>Verschlüsselte Einträge werden gesucht</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Unable to add the specified files.</source>
        <translation>Die angegebenen Dateien können nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>An error adding files to %1.</source>
        <translation>Fehler beim Hinzufügen von Dateien zu %1.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>%1 zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Unable to delete the specified files.</source>
        <translation>Die angegebenen Dateien können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>An error occurred deleting files from %1.</source>
        <translation>Beim Löschen von Dateien aus %1 ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Unable to test this archive.</source>
        <translation>Das Archiv kann nicht geprüft werden.</translation>
    </message>
    <message>
        <source>An error occurred testing %1.</source>
        <translation>Beim Prüfen von %1 ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Deleted %1 from %2</source>
        <translation>%1 aus %2 gelöscht</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <source>Unable to extract the specified files.</source>
        <translation>Die angegebenen Dateien können nicht entpackt werden.</translation>
    </message>
    <message>
        <source>An error occurred extracting files from %1.</source>
        <translation>Beim Entpacken von Dateien aus %1 ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Extracted %1 to %2</source>
        <translation>%1 nach %2 entpackt</translation>
    </message>
    <message>
        <source>Creating EXE file</source>
        <translation>EXE-Datei wird erstellt</translation>
    </message>
    <message>
        <source>Unable to create an .EXE file from this archive.</source>
        <translation>Aus diesem Archiv kann keine .EXE-Datei erstellt werden.</translation>
    </message>
    <message>
        <source>An error occurred making an EXE file from %1.</source>
        <translation>Beim Erstellen einer EXE-Datei aus %1 ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
</context>
<context>
    <name>archivers</name>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Unable to start &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>It comes with the Debian package &quot;%1&quot;.</source>
        <translation>Es gehört zum Debian-Paket „%1“.</translation>
    </message>
    <message>
        <source>Unable to wait for &quot;%1&quot;: %2.</source>
        <translation>Auf „%1“ kann nicht gewartet werden: %2.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2 (%3).</source>
        <translation>%1 wurde durch Signal %2 beendet (%3).</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 endete mit dem Rückgabewert %2.</translation>
    </message>
    <message>
        <source>%1 archives cannot be added to here (%2).</source>
        <translation>Zu %1-Archiven kann hier nichts hinzugefügt werden (%2).</translation>
    </message>
    <message>
        <source>%1 archives cannot be deleted from here (%2).</source>
        <translation>Aus %1-Archiven kann hier nichts gelöscht werden (%2).</translation>
    </message>
    <message>
        <source>%1 archives cannot be tested here (%2).</source>
        <translation>%1-Archive können hier nicht geprüft werden (%2).</translation>
    </message>
    <message>
        <source>%1 archives cannot be made self-extracting here (%2).</source>
        <translation>%1-Archive können hier nicht selbstentpackend gemacht werden (%2).</translation>
    </message>
    <message>
        <source>Unable to make a working copy beside %1: %2.</source>
        <translation>Neben %1 kann keine Arbeitskopie angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Unable to copy %1: %2.</source>
        <translation>%1 kann nicht kopiert werden: %2.</translation>
    </message>
    <message>
        <source>Unable to replace %1: %2.</source>
        <translation>%1 kann nicht ersetzt werden: %2.</translation>
    </message>
    <message>
        <source>These entries did not come out whole and were removed:</source>
        <translation>Diese Einträge wurden nicht vollständig entpackt und wieder entfernt:</translation>
    </message>
    <message>
        <source>zip uses the classic ZIP encryption, which is weak: common tools read such files without the password.</source>
        <translation>zip verwendet die klassische ZIP-Verschlüsselung, die schwach ist: Verbreitete Werkzeuge lesen solche Dateien auch ohne Kennwort.</translation>
    </message>
    <message>
        <source>Unable to read the list file %1: %2.</source>
        <translation>Die Listendatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The list file %1 is not a regular file; nothing was added.</source>
        <translation>Die Listendatei %1 ist keine normale Datei; nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The list file %1 is larger than 16 MiB; nothing was added.</source>
        <translation>Die Listendatei %1 ist größer als 16 MiB; nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The list file %1 names no files.</source>
        <translation>Die Listendatei %1 nennt keine Dateien.</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; would also extract &quot;%2&quot;: the LHA lister reads &apos;*&apos; and &apos;?&apos; in names as wildcards.
Nothing was extracted.</source>
        <translation>Der Name „%1“ würde auch „%2“ entpacken: Das LHA-Auflistprogramm liest &apos;*&apos; und &apos;?&apos; in Namen als Platzhalter.
Nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; stands on %2 rows: the archiver lists a line feed in a name as &apos;%3&apos;, so the name may not be the entry&apos;s own, and it cannot pick one of them. Nothing was done.</source>
        <translation>Der Name „%1“ steht in %2 Zeilen: Das Archivprogramm listet einen Zeilenumbruch in einem Namen als &apos;%3&apos;, der Name ist also vielleicht nicht der des Eintrags, und es kann keinen davon auswählen. Nichts wurde getan.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not in the archive&apos;s list; names cannot be given to this extractor as patterns. Nothing was extracted.</source>
        <translation>Der Name „%1“ steht nicht in der Liste des Archivs; diesem Entpackprogramm können Namen nicht als Muster übergeben werden. Nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>These entries are encrypted and cannot be extracted here:</source>
        <translation>Diese Einträge sind verschlüsselt und können hier nicht entpackt werden:</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>Nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>Less than %1 MiB were left free on the disk of %2; the extraction was stopped and the part written removed.</source>
        <translation>Auf dem Datenträger von %2 waren weniger als %1 MiB frei; das Entpacken wurde angehalten und der geschriebene Teil entfernt.</translation>
    </message>
    <message>
        <source>The archive is encrypted: the archiver asked for a password and had no one to ask.
%1</source>
        <translation>Das Archiv ist verschlüsselt: Das Archivprogramm hat nach einem Kennwort gefragt, aber niemand konnte es eingeben.
%1</translation>
    </message>
    <message>
        <source>Encrypting needs a password, and there is no one to ask for it.</source>
        <translation>Zum Verschlüsseln ist ein Kennwort nötig, und niemand kann danach gefragt werden.</translation>
    </message>
    <message>
        <source>No self-extractor stub is set (&quot;LHSEFile&quot;).</source>
        <translation>Es ist kein Selbstentpacker-Vorspann eingestellt („LHSEFile“).</translation>
    </message>
    <message>
        <source>Unable to join %1 and %2 into %3.</source>
        <translation>%1 und %2 können nicht zu %3 zusammengefügt werden.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Sorry, no InfoZIP facilities exist for making
%1
a self-extracting file.</source>
        <translation>InfoZIP bietet leider nichts, um aus
%1
eine selbstentpackende Datei zu machen.</translation>
    </message>
    <message>
        <source>7z encrypts with AES-256.</source>
        <translation>7z verschlüsselt mit AES-256.</translation>
    </message>
    <message>
        <source>A compressed file holds one file: there is nothing to add or delete.</source>
        <translation>Eine komprimierte Datei enthält genau eine Datei: Es gibt nichts hinzuzufügen oder zu löschen.</translation>
    </message>
    <message>
        <source>The compressed file&apos;s one entry is not in its list: list it again. Nothing was extracted.</source>
        <translation>Der eine Eintrag der komprimierten Datei steht nicht in ihrer Liste: Listen Sie sie neu auf. Nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>Unable to write in %1: %2.</source>
        <translation>In %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>tar has no way to move files into an archive and remove them only once the archive is written.</source>
        <translation>tar kann Dateien nicht so in ein Archiv verschieben, dass sie erst nach dem Schreiben des Archivs entfernt werden.</translation>
    </message>
    <message>
        <source>unar takes a password only on its command line, where every user of the machine could read it while it runs.</source>
        <translation>unar nimmt ein Kennwort nur auf seiner Befehlszeile an, wo jeder Benutzer des Rechners es lesen könnte, solange es läuft.</translation>
    </message>
    <message>
        <source>RAR archives are read only: no free program on Debian writes them.</source>
        <translation>RAR-Archive können nur gelesen werden: Kein freies Programm unter Debian schreibt sie.</translation>
    </message>
    <message numerus="yes">
        <source>Listing: %n entries so far</source>
        <translation>
            <numerusform>Liste: bisher %n Eintrag</numerusform>
            <numerusform>Liste: bisher %n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: the list is incomplete, only %n entries were listed</source>
        <translation>
            <numerusform>Abgebrochen: Die Liste ist unvollständig, nur %n Eintrag wurde aufgelistet</numerusform>
            <numerusform>Abgebrochen: Die Liste ist unvollständig, nur %n Einträge wurden aufgelistet</numerusform>
        </translation>
    </message>
    <message>
        <source>This waits for the whole list: the archive is still being listed (Esc stops it).</source>
        <translation>Dies wartet auf die ganze Liste: Das Archiv wird noch aufgelistet (Esc bricht ab).</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Pelzor</source>
        <translation>Pelzor</translation>
    </message>
    <message>
        <source>Copyright 2026 the Pelzor developers</source>
        <translation>Copyright 2026 die Pelzor-Entwickler</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>Technische Unterstützung</translation>
    </message>
    <message>
        <source>Report problems to the Pelzor project&apos;s issue tracker</source>
        <translation>Melden Sie Probleme im Fehlerverfolgungssystem des Pelzor-Projekts</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
idw_About</source>
        <translation>Dialogfenster kann nicht angezeigt werden:
idw_About</translation>
    </message>
    <message>
        <source>~Files to add:</source>
        <translation>Hinzuzufügende ~Dateien:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Fol~der...</source>
        <translation>~Ordner...</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>~Add</source>
        <translation>~Hinzufügen</translation>
    </message>
    <message>
        <source>F~reshen</source>
        <translation>~Auffrischen</translation>
    </message>
    <message>
        <source>~Update</source>
        <translation>Akt~ualisieren</translation>
    </message>
    <message>
        <source>~Move files</source>
        <translation>Dateien ~verschieben</translation>
    </message>
    <message>
        <source>Save ~EAs</source>
        <translation>~EAs speichern</translation>
    </message>
    <message>
        <source>Compress for:</source>
        <translation>Komprimieren auf:</translation>
    </message>
    <message>
        <source>Si~ze</source>
        <translation>~Größe</translation>
    </message>
    <message>
        <source>S~peed</source>
        <translation>Ges~chwindigkeit</translation>
    </message>
    <message>
        <source>Subdirectories:</source>
        <translation>Unterordner:</translation>
    </message>
    <message>
        <source>~Collect</source>
        <translation>~Sammeln</translation>
    </message>
    <message>
        <source>S~tore </source>
        <translation>~Pfade speichern </translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>Encrypt with a pass~word...</source>
        <translation>Mit ~Kennwort verschlüsseln...</translation>
    </message>
    <message>
        <source>Encrypt file ~names too</source>
        <translation>Auch Datei~namen verschlüsseln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add Files to archive</source>
        <translation>Dateien zum Archiv hinzufügen</translation>
    </message>
    <message>
        <source>No files specified.</source>
        <translation>Keine Dateien angegeben.</translation>
    </message>
    <message>
        <source>~ZIP:</source>
        <translation>~ZIP:</translation>
    </message>
    <message>
        <source>~UnZIP:</source>
        <translation>~UnZIP:</translation>
    </message>
    <message>
        <source>~InfoZip</source>
        <translation>~InfoZip</translation>
    </message>
    <message>
        <source>~LZH:</source>
        <translation>~LZH:</translation>
    </message>
    <message>
        <source>LZH ~Lister (Unix LHa):</source>
        <translation>LZH-~Auflister (Unix LHa):</translation>
    </message>
    <message>
        <source>LZH Self-e~xtractor (Full Path):</source>
        <translation>LZH-Selbstent~packer (voller Pfad):</translation>
    </message>
    <message>
        <source>Archivers</source>
        <translation>Archivprogramme</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>Ein Programm auswählen</translation>
    </message>
    <message>
        <source>Archiver</source>
        <translation>Archivprogramm</translation>
    </message>
    <message>
        <source>Is this InfoZIP?</source>
        <translation>Ist das InfoZIP?</translation>
    </message>
    <message>
        <source>Is this PKUnZIP?</source>
        <translation>Ist das PKUnZIP?</translation>
    </message>
    <message>
        <source>~Selected files</source>
        <translation>~Markierte Dateien</translation>
    </message>
    <message>
        <source>~Files:</source>
        <translation>~Dateien:</translation>
    </message>
    <message>
        <source>~Whole archive</source>
        <translation>~Ganzes Archiv</translation>
    </message>
    <message>
        <source>Delete files from archive</source>
        <translation>Dateien aus dem Archiv löschen</translation>
    </message>
    <message>
        <source>Delete Archive</source>
        <translation>Archiv löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the whole archive?</source>
        <translation>Wollen Sie wirklich das ganze Archiv löschen?</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to create directory.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>~All files</source>
        <translation>~Alle Dateien</translation>
    </message>
    <message>
        <source>E~xtract to:</source>
        <translation>~Entpacken nach:</translation>
    </message>
    <message>
        <source>~Browse...</source>
        <translation>Durch~suchen...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Into a folder named after the archive</source>
        <translation>In einen Ordner mit dem Namen des Archivs</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>~Newer files only</source>
        <translation>Nur ~neuere Dateien</translation>
    </message>
    <message>
        <source>~Restore Subdirectories</source>
        <translation>~Unterordner wiederherstellen</translation>
    </message>
    <message>
        <source>Restore ~EAs</source>
        <translation>EAs wieder~herstellen</translation>
    </message>
    <message>
        <source>Extract files from archive</source>
        <translation>Dateien aus dem Archiv entpacken</translation>
    </message>
    <message>
        <source>~Specify a filename (Full path):</source>
        <translation>~Dateiname angeben (voller Pfad):</translation>
    </message>
    <message>
        <source>New archive</source>
        <translation>Neues Archiv</translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation>Kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The password given was wrong. Try again.</source>
        <translation>Das Kennwort war falsch. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>~Password:</source>
        <translation>~Kennwort:</translation>
    </message>
    <message>
        <source>~Confirm password:</source>
        <translation>Kennwort ~bestätigen:</translation>
    </message>
    <message>
        <source>~Show password</source>
        <translation>Kennwort ~anzeigen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Öffnen:</translation>
    </message>
    <message>
        <source>~Default Open directory: </source>
        <translation>~Ordner zum Öffnen: </translation>
    </message>
    <message>
        <source>Extract:</source>
        <translation>Entpacken:</translation>
    </message>
    <message>
        <source>D~efault extract directory: </source>
        <translation>~Zielordner zum Entpacken: </translation>
    </message>
    <message>
        <source>Default to ~current directory</source>
        <translation>~Aktuellen Ordner verwenden</translation>
    </message>
    <message>
        <source>~Show extracted files in a folder</source>
        <translation>Entpackte Dateien im ~Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Listbox ~Style:</source>
        <translation>~Listenauswahl:</translation>
    </message>
    <message>
        <source>E~xtended Select</source>
        <translation>~Erweiterte Auswahl</translation>
    </message>
    <message>
        <source>~Multi-Select</source>
        <translation>~Mehrfachauswahl</translation>
    </message>
    <message>
        <source>~Viewer:</source>
        <translation>~Betrachter:</translation>
    </message>
    <message>
        <source>~Internal</source>
        <translation>~Intern</translation>
    </message>
    <message>
        <source>Associated ~Program</source>
        <translation>Zugeordnetes ~Programm</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tastatur:</translation>
    </message>
    <message>
        <source>Des~ktop (Ctrl+A selects all, Ctrl+Q quits)</source>
        <translation>Des~ktop (Strg+A wählt alles, Strg+Q beendet)</translation>
    </message>
    <message>
        <source>C~lassic (Ctrl+A adds, Ctrl+C closes)</source>
        <translation>Kla~ssisch (Strg+A fügt hinzu, Strg+C schließt)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1
is a DOS program, and not supported in this release.</source>
        <translation>%1
ist ein DOS-Programm und wird in dieser Version nicht unterstützt.</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
%1</source>
        <translation>Dialogfenster kann nicht angezeigt werden:
%1</translation>
    </message>
    <message>
        <source>Specified output directory not found. Create it?</source>
        <translation>Der angegebene Zielordner fehlt. Anlegen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos;
is not a known file type.</source>
        <translation>&apos;%1&apos;
ist keine bekannte Dateiart.</translation>
    </message>
    <message>
        <source>Specified input directory not found. Create it?</source>
        <translation>Der angegebene Ordner fehlt. Anlegen?</translation>
    </message>
    <message>
        <source>This archive cannot be encrypted here.</source>
        <translation>Dieses Archiv kann hier nicht verschlüsselt werden.</translation>
    </message>
    <message>
        <source>Add dropped files</source>
        <translation>Abgelegte Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>A password to encrypt what is added to %1</source>
        <translation>Ein Kennwort zum Verschlüsseln dessen, was zu %1 hinzugefügt wird</translation>
    </message>
    <message>
        <source>Archive: %1</source>
        <translation>Archiv: %1</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>Eintrag: %1</translation>
    </message>
</context>
<context>
    <name>nolmex</name>
    <message>
        <source>Archive Manager</source>
        <translation>Archivverwaltung</translation>
    </message>
    <message>
        <source>List, add to, extract from and view archives</source>
        <translation>Archive auflisten, ergänzen, entpacken und anzeigen</translation>
    </message>
    <message>
        <source>archive;compress;extract;unpack;</source>
        <translation>Archiv;komprimieren;entpacken;auspacken;</translation>
    </message>
    <message>
        <source>Pelzor lists, adds to, deletes from, extracts from and views archives by running the command-line archivers and reading what they print: Info-ZIP zip and unzip, the LHA programs lhasa and jlha, GNU tar with gzip, bzip2, xz and zstd, 7z, and unar for RAR.</source>
        <translation>Pelzor listet Archive auf, fügt hinzu, löscht, entpackt und zeigt Einträge an, indem es die Archivprogramme der Befehlszeile ausführt und ihre Ausgabe liest: Info-ZIP zip und unzip, die LHA-Programme lhasa und jlha, GNU tar mit gzip, bzip2, xz und zstd, 7z und unar für RAR.</translation>
    </message>
    <message>
        <source>Archives open in a flat list or one folder at a time, with a filter by name. Entries are extracted or dragged out to the file manager, files are added by a dialog or dropped on the window, and every run shows its progress and can be cancelled without leaving a half-written archive or file.</source>
        <translation>Archive öffnen sich als flache Liste oder Ordner für Ordner, mit einem Filter nach Namen. Einträge werden entpackt oder in den Dateimanager gezogen, Dateien über einen Dialog hinzugefügt oder auf dem Fenster abgelegt, und jeder Lauf zeigt seinen Fortschritt und lässt sich abbrechen, ohne ein halb geschriebenes Archiv oder eine halbe Datei zu hinterlassen.</translation>
    </message>
    <message>
        <source>Encrypted entries are marked; their password is asked for in a dialog and typed to the archiver on a terminal of its own, never given on a command line. The file managers Dolphin and Nautilus get menus to extract archives and to add files to them.</source>
        <translation>Verschlüsselte Einträge sind gekennzeichnet; ihr Kennwort wird in einem Dialog erfragt und dem Archivprogramm auf einem eigenen Terminal eingegeben, nie auf einer Befehlszeile übergeben. Die Dateimanager Dolphin und Nautilus erhalten Menüs, um Archive zu entpacken und Dateien hinzuzufügen.</translation>
    </message>
    <message>
        <source>An archive open in the main window</source>
        <translation>Ein Archiv, geöffnet im Hauptfenster</translation>
    </message>
    <message>
        <source>ZIP archive</source>
        <translation>ZIP-Archiv</translation>
    </message>
    <message>
        <source>Name of the new ZIP archive:</source>
        <translation>Name des neuen ZIP-Archivs:</translation>
    </message>
    <message>
        <source>Add to ZIP archive...</source>
        <translation>Zu ZIP-Archiv hinzufügen...</translation>
    </message>
    <message>
        <source>Extract files from archive</source>
        <translation>Dateien aus dem Archiv entpacken</translation>
    </message>
    <message>
        <source>Specify the directory to extract to:</source>
        <translation>Geben Sie den Zielordner zum Entpacken an:</translation>
    </message>
    <message>
        <source>Add files to archive</source>
        <translation>Dateien zum Archiv hinzufügen</translation>
    </message>
    <message>
        <source>Specify the files you wish to add:</source>
        <translation>Geben Sie die hinzuzufügenden Dateien an:</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Aktionen:</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Move files</source>
        <translation>Dateien verschieben</translation>
    </message>
    <message>
        <source>Save directory info</source>
        <translation>Ordnerangaben speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Input required</source>
        <translation>Eingabe erforderlich</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Eine Datei auswählen</translation>
    </message>
    <message>
        <source>The path is longer than the field takes:
%1</source>
        <translation>Der Pfad ist länger, als das Feld fasst:
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Resource error</source>
        <translation>Ressourcenfehler</translation>
    </message>
    <message>
        <source>There was an error displaying the IDD_ADDFILES dialog box.</source>
        <translation>Das Dialogfenster IDD_ADDFILES konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>There was an error displaying the IDD_INPUTBOX dialog box.</source>
        <translation>Das Dialogfenster IDD_INPUTBOX konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Unable to find the path to PELZOR.EXE. Please run Pelzor and try again.</source>
        <translation>Der Pfad zu PELZOR.EXE ist nicht zu finden. Starten Sie Pelzor und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Unable to start %1.</source>
        <translation>%1 kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>A file name holds a line end and cannot be added:
%1</source>
        <translation>Ein Dateiname enthält einen Zeilenumbruch und kann nicht hinzugefügt werden:
%1</translation>
    </message>
    <message>
        <source>Unable to write the list of files to add.</source>
        <translation>Die Liste der hinzuzufügenden Dateien kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>~Extract files...</source>
        <translation>Dateien ~entpacken...</translation>
    </message>
    <message>
        <source>~Add files...</source>
        <translation>Dateien ~hinzufügen...</translation>
    </message>
</context>
<context>
    <name>nolmex::host</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Pelzor cannot add files to %1.</source>
        <translation>Pelzor kann zu %1 keine Dateien hinzufügen.</translation>
    </message>
    <message>
        <source>%1 is not an archive Pelzor reads.</source>
        <translation>%1 ist kein Archiv, das Pelzor lesen kann.</translation>
    </message>
    <message>
        <source>Archive objects have no menu item %1.</source>
        <translation>Archivobjekte haben keinen Menüpunkt %1.</translation>
    </message>
    <message>
        <source>No help for menu item %1.</source>
        <translation>Keine Hilfe zum Menüpunkt %1.</translation>
    </message>
    <message>
        <source>These files cannot be dropped on %1.</source>
        <translation>Diese Dateien können nicht auf %1 abgelegt werden.</translation>
    </message>
    <message>
        <source>Add to ZIP archive</source>
        <translation>Zu ZIP-Archiv hinzufügen</translation>
    </message>
    <message>
        <source>ZIP archives</source>
        <translation>ZIP-Archive</translation>
    </message>
    <message>
        <source>Unable to load the archive class: %1</source>
        <translation>Die Archivklasse kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Help not available.</source>
        <translation>Hilfe ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unable to display Help!</source>
        <translation>Die Hilfe kann nicht angezeigt werden!</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Einen Ordner auswählen</translation>
    </message>
    <message>
        <source>Name*Date*Size*Orig. size*Ratio</source>
        <translation>Name*Datum*Gepackt*Originalgröße*Ersparnis</translation>
    </message>
</context>
<context>
    <name>platform::MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>~Copy</source>
        <translation>~Kopieren</translation>
    </message>
    <message>
        <source>~Search...</source>
        <translation>~Suchen...</translation>
    </message>
    <message>
        <source>~Again</source>
        <translation>~Weitersuchen</translation>
    </message>
    <message>
        <source>E~xit</source>
        <translation>~Beenden</translation>
    </message>
    <message>
        <source>~Search text:</source>
        <translation>~Suchtext:</translation>
    </message>
    <message>
        <source>Match ~Case</source>
        <translation>~Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>~Viewer</source>
        <translation>~Betrachter</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Waiting: another Pelzor is changing %1...</source>
        <translation>Warten: Ein anderes Pelzor ändert gerade %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>The empty archive file %1 could not be written back.</source>
        <translation>Die leere Archivdatei %1 konnte nicht zurückgeschrieben werden.</translation>
    </message>
    <message>
        <source>Last build: %1 at %2</source>
        <translation>Erstellt am %1 um %2</translation>
    </message>
    <message>
        <source>Choose one or more files to add</source>
        <translation>Eine oder mehrere Dateien zum Hinzufügen wählen</translation>
    </message>
    <message>
        <source>Choose a folder to add with everything in it</source>
        <translation>Einen Ordner wählen, der mit seinem ganzen Inhalt hinzugefügt wird</translation>
    </message>
    <message>
        <source>Unable to create directory &apos;%1&apos;.</source>
        <translation>Der Ordner &apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Encrypted: a password is needed to extract or view it</source>
        <translation>Verschlüsselt: Zum Entpacken oder Anzeigen ist ein Kennwort nötig</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>noch wenige Sekunden</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>noch etwa %1 h</translation>
    </message>
    <message>
        <source>%1 %2% (%3 of %4)</source>
        <translation>%1 %2 % (%3 von %4)</translation>
    </message>
    <message>
        <source>The file
%1
already exists (%2 bytes, modified %3).

Replace it with
%4
from the archive (%5 bytes, dated %6)?</source>
        <translation>Die Datei
%1
ist bereits vorhanden (%2 Bytes, geändert %3).

Durch
%4
aus dem Archiv (%5 Bytes, vom %6) ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>%n more files to be extracted already exist.</source>
        <translation>
            <numerusform>%n weitere zu entpackende Datei ist bereits vorhanden.</numerusform>
            <numerusform>%n weitere zu entpackende Dateien sind bereits vorhanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>the files</source>
        <translation>die Dateien</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the entries</source>
        <translation>die Einträge</translation>
    </message>
    <message>
        <source>Removed the working copies an earlier change left behind (its Pelzor no longer runs):</source>
        <translation>Arbeitskopien einer früheren Änderung wurden entfernt (ihr Pelzor läuft nicht mehr):</translation>
    </message>
    <message>
        <source>These folders matched a pattern and were not added (&quot;Collect&quot; adds them with what is in them):</source>
        <translation>Diese Ordner passten auf ein Muster und wurden nicht hinzugefügt („Sammeln“ fügt sie mit ihrem Inhalt hinzu):</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be given to %2 exactly: it would read it as an option or a pattern. Nothing was done.</source>
        <translation>Der Name „%1“ kann %2 nicht genau so übergeben werden: Es würde ihn als Option oder Muster lesen. Nichts wurde getan.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a zero byte, which no file name can hold. Nothing was done.</source>
        <translation>Der Name „%1“ enthält ein Nullbyte, das kein Dateiname enthalten kann. Nichts wurde getan.</translation>
    </message>
    <message>
        <source>These entries were not deleted:</source>
        <translation>Diese Einträge wurden nicht gelöscht:</translation>
    </message>
    <message>
        <source>%1 grew past the size the archive lists for it; its extraction was stopped.</source>
        <translation>%1 wurde größer, als das Archiv angibt; das Entpacken wurde angehalten.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written whole.</source>
        <translation>Der Datenträger ist voll: %1 konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; would be written through the link &quot;%2&quot;, which leads nowhere. Nothing was extracted.</source>
        <translation>Der Eintrag „%1“ würde durch den Link „%2“ geschrieben, der ins Leere führt. Nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; would be written through the link &quot;%2&quot;, which leads out of %3 (to %4). Nothing was extracted.</source>
        <translation>Der Eintrag „%1“ würde durch den Link „%2“ geschrieben, der aus %3 hinausführt (nach %4). Nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>These entries are links and were not extracted as links (set %1=1 in Pelzor.ini to allow it):</source>
        <translation>Diese Einträge sind Links und wurden nicht als Links entpackt (mit %1=1 in Pelzor.ini wird es erlaubt):</translation>
    </message>
    <message>
        <source>These entries are devices, FIFOs or sockets and were not extracted:</source>
        <translation>Diese Einträge sind Geräte, FIFOs oder Sockets und wurden nicht entpackt:</translation>
    </message>
    <message>
        <source>Unknown archive type.</source>
        <translation>Unbekannte Archivart.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>A password cannot hold a line end: it could not be typed to the archiver. Nothing more was done.</source>
        <translation>Ein Kennwort kann keinen Zeilenumbruch enthalten: Es ließe sich dem Archivprogramm nicht eingeben. Weiter wurde nichts getan.</translation>
    </message>
    <message>
        <source>%1 archives cannot be encrypted here (%2).</source>
        <translation>%1-Archive können hier nicht verschlüsselt werden (%2).</translation>
    </message>
    <message>
        <source>Links are not dragged:</source>
        <translation>Links werden nicht gezogen:</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>No search string specified.</source>
        <translation>Kein Suchtext angegeben.</translation>
    </message>
    <message>
        <source>Search text&apos;%1&apos;not found.</source>
        <translation>Suchtext &apos;%1&apos; nicht gefunden.</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
%1</source>
        <translation>Dialogfenster kann nicht angezeigt werden:
%1</translation>
    </message>
    <message>
        <source>Viewer menu</source>
        <translation>Menü Betrachter</translation>
    </message>
    <message>
        <source>Copy selected text to the clipboard</source>
        <translation>Markierten Text in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Search for text</source>
        <translation>Nach Text suchen</translation>
    </message>
    <message>
        <source>Repeat last search operation</source>
        <translation>Letzte Suche wiederholen</translation>
    </message>
    <message>
        <source>Close the viewer</source>
        <translation>Den Betrachter schließen</translation>
    </message>
    <message>
        <source>Unable to open 
%1., rc == %2</source>
        <translation>Kann nicht geöffnet werden:
%1, rc == %2</translation>
    </message>
    <message>
        <source>The file holds a zero byte at offset %1; only the text before it is shown.</source>
        <translation>Die Datei enthält an Position %1 ein Nullbyte; nur der Text davor wird angezeigt.</translation>
    </message>
    <message>
        <source>Only the first 16 MiB of the file&apos;s %1 MiB are shown.</source>
        <translation>Nur die ersten 16 MiB der %1 MiB der Datei werden angezeigt.</translation>
    </message>
    <message>
        <source>Closing viewer...</source>
        <translation>Betrachter wird geschlossen...</translation>
    </message>
</context>
<context>
    <name>viewer::ToolButton</name>
    <message>
        <source>Copy the selected text</source>
        <translation>Den markierten Text kopieren</translation>
    </message>
    <message>
        <source>Search for a string of text</source>
        <translation>Nach einer Zeichenfolge suchen</translation>
    </message>
    <message>
        <source>Repeat last search operation</source>
        <translation>Letzte Suche wiederholen</translation>
    </message>
    <message>
        <source>Exit the viewer</source>
        <translation>Den Betrachter beenden</translation>
    </message>
</context>
</TS>
