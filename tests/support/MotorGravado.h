#pragma once
// A text-print engine that keeps the lines it is given, each text laid at its column, as the
// printer would print them.
#include "core/ui/MotorImpressaoTexto.h"

#include <QStringList>

class TMotorGravado : public TMotorImpressaoTexto
{
public:
    bool IniciaImpr(TFbConexao &) override { return true; }
    QString Sequencia(TEstiloImpressao) const override { return {}; }
    void ImprComo(const QString &) override {}
    void ImprString(const QString &, const QString &pTexto, bool pFimLinha, int pColuna) override
    {
        m_linha = m_linha.leftJustified(pColuna).left(pColuna) + pTexto;
        if (pFimLinha) {
            linhas << m_linha;
            m_linha.clear();
        }
    }
    QStringList linhas;

private:
    QString m_linha;
};
