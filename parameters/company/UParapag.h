#pragma once
// The payables parameters of table PARAPAG, one row for the whole company.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParapag
{
    Q_GADGET
    Q_PROPERTY(QString Usardtmov MEMBER Usardtmov)
    Q_PROPERTY(QString Opentdocpagar MEMBER Opentdocpagar)
    Q_PROPERTY(QString Opliqdocpagar MEMBER Opliqdocpagar)
    Q_PROPERTY(QString Numeroap MEMBER Numeroap)
    Q_PROPERTY(QString Exigeap MEMBER Exigeap)
    Q_PROPERTY(QString Entbcocart MEMBER Entbcocart)
    Q_PROPERTY(QString Codcartnomi MEMBER Codcartnomi)
    Q_PROPERTY(QString Codcartfor MEMBER Codcartfor)
    Q_PROPERTY(QString Codcartcomp MEMBER Codcartcomp)
    Q_PROPERTY(QString Codbancopad MEMBER Codbancopad)
    Q_PROPERTY(QString Codagenpad MEMBER Codagenpad)
    Q_PROPERTY(QString Contapad MEMBER Contapad)
    Q_PROPERTY(QString Peddtentrada MEMBER Peddtentrada)
    Q_PROPERTY(QString Pedjurosmulta MEMBER Pedjurosmulta)
    Q_PROPERTY(QString Utdt_vencini MEMBER Utdt_vencini)
    Q_PROPERTY(QString Infcentrocusto MEMBER Infcentrocusto)
    Q_PROPERTY(QString Predatadolancamoviban MEMBER Predatadolancamoviban)
    Q_PROPERTY(QString Liberadataemissao MEMBER Liberadataemissao)
    Q_PROPERTY(QString Contacxjurosrel MEMBER Contacxjurosrel)
    Q_PROPERTY(QString Emitereciboliqind MEMBER Emitereciboliqind)
    Q_PROPERTY(QString Liqchgeracxunico MEMBER Liqchgeracxunico)
    Q_PROPERTY(int Liqloteumdoctobanco MEMBER Liqloteumdoctobanco)
    Q_PROPERTY(QString Predatgerarcaixa2forma MEMBER Predatgerarcaixa2forma)
    Q_PROPERTY(QString Usafiliaisliqcheque MEMBER Usafiliaisliqcheque)
    Q_PROPERTY(QString Manterobservacaodocto MEMBER Manterobservacaodocto)
    Q_PROPERTY(QString Imprimirobsrecibo MEMBER Imprimirobsrecibo)
    Q_PROPERTY(QString Permiteliqdatainfemissao MEMBER Permiteliqdatainfemissao)
    Q_PROPERTY(QString Permiteparcelaspagardatasiguais MEMBER Permiteparcelaspagardatasiguais)
    Q_PROPERTY(QString Informarhistoricoentdoc MEMBER Informarhistoricoentdoc)
    Q_PROPERTY(QString Ent_doc_varias_filiais MEMBER Ent_doc_varias_filiais)
    Q_PROPERTY(double Txinadimplencia MEMBER Txinadimplencia)
    Q_PROPERTY(int PermiteCntCaixaLiquidacao MEMBER PermiteCntCaixaLiquidacao)
public:
    QString Usardtmov;
    QString Opentdocpagar;
    QString Opliqdocpagar;
    QString Numeroap;
    QString Exigeap;
    QString Entbcocart;
    QString Codcartnomi;
    QString Codcartfor;
    QString Codcartcomp;
    QString Codbancopad;
    QString Codagenpad;
    QString Contapad;
    QString Peddtentrada;
    QString Pedjurosmulta;
    QString Utdt_vencini;
    QString Infcentrocusto;
    QString Predatadolancamoviban;
    QString Liberadataemissao;
    QString Contacxjurosrel;
    QString Emitereciboliqind;
    QString Liqchgeracxunico;
    int Liqloteumdoctobanco = 0;
    QString Predatgerarcaixa2forma;
    QString Usafiliaisliqcheque;
    QString Manterobservacaodocto;
    QString Imprimirobsrecibo;
    QString Permiteliqdatainfemissao;
    QString Permiteparcelaspagardatasiguais;
    QString Informarhistoricoentdoc;
    QString Ent_doc_varias_filiais;
    double Txinadimplencia = 0.0;
    int PermiteCntCaixaLiquidacao = 0;

    friend bool operator==(const TParapag &, const TParapag &) = default;
};
Q_DECLARE_METATYPE(TParapag)

class TColParapag : public QList<TParapag>
{
};
