// A program that talks in lines, and is ended with its owner.
#pragma once

#include <QProcess>

class Process {
 public:
  Process(const QString& program, const QStringList& arguments, const QString& logFile,
          const QString& display = "");
  ~Process();

  void writeLine(const std::string& line);
  // Empty when the program ended or stayed silent for too long.
  std::string readLine();
  // Closes its input and waits; true when it then ended well.
  bool finish();
  // Waits for it to end by itself; true when it ended well.
  bool endsWell();
  void signal(int number);
  std::string log() const;

 private:
  QString logFile_;
  QProcess process_;
};
