#pragma once
// A template database made once per test run and shared by every test program of the run: the
// first process makes it under a lock while the others wait, then all copy it. Outside a run (no
// FIREBIRD_LOCK), a folder of the process's own.
#include <QString>
#include <QStringList>

#include <functional>

struct TModeloDaExecucao
{
    QString Caminho;
    /// What the making reported (kept beside the file for the processes that reuse it).
    QStringList Erros;
};

/// pNome names the template; pBibliotecas are the libraries whose code makes it, so that a run
/// folder kept across builds never serves a template made by older code. pCria makes the file at
/// the path it is given and returns what went wrong.
TModeloDaExecucao modeloDaExecucao(const QString &pNome, const QStringList &pBibliotecas,
                                   const std::function<QStringList(const QString &)> &pCria);
