# Wraps one HTML page into a web archive (MIME multipart/related, one text/html part), the form
# that the help viewer and the shell's "mhtml:" scheme open as a single file.
#   cmake -DPAGE=<page.htm> -DARCHIVE=<page.mht> -DLOCATION=<name the page is known by> -P web_archive.cmake
file(READ ${PAGE} html)
string(REPLACE "\r\n" "\n" html "${html}")
string(REPLACE "\n" "\r\n" html "${html}")
set(boundary "----=_Vocamira2009_Help_Page")
file(WRITE ${ARCHIVE}
  "MIME-Version: 1.0\r\n"
  "Content-Type: multipart/related; type=\"text/html\"; boundary=\"${boundary}\"\r\n"
  "\r\n"
  "--${boundary}\r\n"
  "Content-Type: text/html; charset=\"utf-8\"\r\n"
  "Content-Transfer-Encoding: 8bit\r\n"
  "Content-Location: ${LOCATION}\r\n"
  "\r\n"
  "${html}"
  "\r\n--${boundary}--\r\n")
