#pragma once
// A fingerprint device driven by the test: each finger is a template text, two templates match
// when they are equal, and captures come when the test places a finger (an engine that reports
// them) or from a queue (a device asked for one).
#include "platform/DispositivoBiometrico.h"
#include "platform/EBase.h"

#include <QStringList>

class TDispositivoDeTeste : public TDispositivoBiometrico
{
public:
    bool Abre() override
    {
        vAberto = vAbreBem;
        ++Aberturas;
        return vAberto;
    }
    void Fecha() override { vAberto = false; }
    bool Aberto() const override { return vAberto; }
    int Indice() const override { return vAberto ? 0 : -1; }
    int Quantidade() const override { return vAberto ? 1 : 0; }
    QString NumeroSerie() const override { return vAberto ? QStringLiteral("SN-1") : QString(); }
    QString Captura() override
    {
        if (Dedos.isEmpty())
            throw EBase(QStringLiteral("nenhum dedo posicionado"));
        return Dedos.takeFirst();
    }
    bool Confere(const QString &pArmazenada, const QString &pCapturada) override
    {
        if (FalhaAoConferir)
            throw EBase(QStringLiteral("falha do sensor"));
        return !pArmazenada.isEmpty() && pArmazenada == pCapturada;
    }

    /// A finger placed on an engine that reports captures.
    void coloca(const QString &pDedo)
    {
        if (AoCapturar)
            AoCapturar(pDedo);
    }
    void NaoAbre() { vAbreBem = false; }

    QStringList Dedos; // next captures of a device asked for one
    bool FalhaAoConferir = false;
    int Aberturas = 0;

private:
    bool vAberto = false;
    bool vAbreBem = true;
};
