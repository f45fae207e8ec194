#pragma once
// The accounting entries the operations post (LANCCTB) and the postings kept to be turned into
// entries later (CONTABILIZACAOFUTURA).
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QObject>
#include <QString>

/// One line of an entry: the entry is every line of one branch and NUMEROLANC.
class TLancctb
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(double Numerolanc MEMBER Numerolanc)
    Q_PROPERTY(int Sequencia MEMBER Sequencia)
    Q_PROPERTY(int Contaredu MEMBER Contaredu)
    Q_PROPERTY(QString Contaanal MEMBER Contaanal)
    Q_PROPERTY(QString Tipolanc MEMBER Tipolanc)
    Q_PROPERTY(QString Coddocto MEMBER Coddocto)
    Q_PROPERTY(QDateTime Dt_lanc MEMBER Dt_lanc)
    Q_PROPERTY(QString Natureza MEMBER Natureza)
    Q_PROPERTY(double Valorlanc MEMBER Valorlanc)
    Q_PROPERTY(QString Codigohis MEMBER Codigohis)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Datahora MEMBER Datahora)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(QString Rateioctb MEMBER Rateioctb)
public:
    QString Codempresa;
    double Numerolanc = 0.0;
    int Sequencia = 0;
    int Contaredu = 0; ///< reduced code of the account of CONTACT
    QString Contaanal; ///< analytic code of the same account
    QString Tipolanc;
    QString Coddocto;
    QDateTime Dt_lanc;
    QString Natureza; ///< "D" debit, "C" credit
    double Valorlanc = 0.0;
    QString Codigohis;
    QString Usuario;
    QString Datahora; ///< a stamp held as text
    QString Numord;
    QString Historico;
    QString Rateioctb;
    // Filled only by the lists for the outside accounting programs.
    QString ContaCredito;
    QString ContaDebito;

    friend bool operator==(const TLancctb &, const TLancctb &) = default;
};
Q_DECLARE_METATYPE(TLancctb)

class TColLancctb : public TColecaoParceiro<TLancctb>
{
};

class TContabilizacaofutura
{
    Q_GADGET
    Q_PROPERTY(int Posicao MEMBER Posicao)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Origemlancamento MEMBER Origemlancamento)
    Q_PROPERTY(QString Chave MEMBER Chave)
    Q_PROPERTY(int Contaredudeb MEMBER Contaredudeb)
    Q_PROPERTY(int Contareducred MEMBER Contareducred)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(QDateTime Datalancamento MEMBER Datalancamento)
    Q_PROPERTY(double Valorlancamento MEMBER Valorlancamento)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(QString Situacao MEMBER Situacao)
public:
    int Posicao = 0; ///< given by the database on insert, one sequence for all branches
    QString Codempresa;
    QString Origemlancamento; ///< "01" goods receipt, "07" invoice of an order
    QString Chave;            ///< fields of the originating document, each followed by "$%$"
    int Contaredudeb = 0;
    int Contareducred = 0;
    QString Historico;
    QDateTime Datalancamento;
    double Valorlancamento = 0.0;
    QString Usuario;
    QString Numord;
    QString Situacao;

    friend bool operator==(const TContabilizacaofutura &, const TContabilizacaofutura &) = default;
};
Q_DECLARE_METATYPE(TContabilizacaofutura)

class TColContabilizacaofutura : public TColecaoParceiro<TContabilizacaofutura>
{
};
