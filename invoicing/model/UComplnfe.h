#pragma once
// The NF-e record of an outgoing invoice (table COMPLNFE): its status letter, access key, the
// XML documents of its life, protocol, contingency data and import and export data.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TComplnfe
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Status MEMBER Status)
    Q_PROPERTY(QString Chaveacesso MEMBER Chaveacesso)
    Q_PROPERTY(QString Nfeassinadaxml MEMBER Nfeassinadaxml)
    Q_PROPERTY(QString Recebimentoxml MEMBER Recebimentoxml)
    Q_PROPERTY(QString Retornoenvioxml MEMBER Retornoenvioxml)
    Q_PROPERTY(QString Cancelxml MEMBER Cancelxml)
    Q_PROPERTY(QString Statusproc MEMBER Statusproc)
    Q_PROPERTY(QString Protocolo MEMBER Protocolo)
    Q_PROPERTY(QString Motivocanc MEMBER Motivocanc)
    Q_PROPERTY(QString Envioemail MEMBER Envioemail)
    Q_PROPERTY(QString Sitservxml MEMBER Sitservxml)
    Q_PROPERTY(QString Impdanfe MEMBER Impdanfe)
    Q_PROPERTY(QString Numnforigcompl MEMBER Numnforigcompl)
    Q_PROPERTY(QDateTime Datahoraprotocolo MEMBER Datahoraprotocolo)
    Q_PROPERTY(QString Xmlcontingretorno MEMBER Xmlcontingretorno)
    Q_PROPERTY(QString Statusconting MEMBER Statusconting)
    Q_PROPERTY(QString Protocoloconting MEMBER Protocoloconting)
    Q_PROPERTY(QDateTime Datahoraconting MEMBER Datahoraconting)
    Q_PROPERTY(QString Motivoentrconting MEMBER Motivoentrconting)
    Q_PROPERTY(QString Cancelassinadaxml MEMBER Cancelassinadaxml)
    Q_PROPERTY(QString Uflocembarque MEMBER Uflocembarque)
    Q_PROPERTY(QString Nomelocembarque MEMBER Nomelocembarque)
    Q_PROPERTY(int Sincemissao MEMBER Sincemissao)
    Q_PROPERTY(int Sinccancelamento MEMBER Sinccancelamento)
    Q_PROPERTY(QString Sincerro MEMBER Sincerro)
    Q_PROPERTY(QString Nrodocimp MEMBER Nrodocimp)
    Q_PROPERTY(QDateTime Dtregdi MEMBER Dtregdi)
    Q_PROPERTY(QDateTime Dtdesembaraco MEMBER Dtdesembaraco)
    Q_PROPERTY(QString Protnfeassinadaxml MEMBER Protnfeassinadaxml)
    Q_PROPERTY(QString Tipoambiente MEMBER Tipoambiente)
    Q_PROPERTY(QString Seriearquivoeletronico MEMBER Seriearquivoeletronico)
    Q_PROPERTY(QString Viatransp MEMBER Viatransp)
    Q_PROPERTY(double Afrmm MEMBER Afrmm)
    Q_PROPERTY(double Siscomex MEMBER Siscomex)
    Q_PROPERTY(QString NomeLocalDespacho MEMBER NomeLocalDespacho)
    Q_PROPERTY(QString SerieNfOrigem MEMBER SerieNfOrigem)
    Q_PROPERTY(QString VersaoLayout MEMBER VersaoLayout)
    Q_PROPERTY(int NFSubstituidaSVC MEMBER NFSubstituidaSVC)
    Q_PROPERTY(QString CodMensagemSEFAZ MEMBER CodMensagemSEFAZ)
    Q_PROPERTY(QString MensagemSEFAZ MEMBER MensagemSEFAZ)
    Q_PROPERTY(QString Chaveacessooriginal MEMBER Chaveacessooriginal)
public:
    QString Codempresa;
    QString Numnf;
    QString Serie;
    QString Status; ///< N, I, V, E, L, P, T, A, G, R, D, S or C
    QString Chaveacesso;
    QString Nfeassinadaxml;
    QString Recebimentoxml;
    QString Retornoenvioxml;
    QString Cancelxml;
    QString Statusproc;
    QString Protocolo;
    QString Motivocanc;
    QString Envioemail;
    QString Sitservxml;
    QString Impdanfe;
    QString Numnforigcompl;
    QDateTime Datahoraprotocolo;
    QString Xmlcontingretorno;
    QString Statusconting;
    QString Protocoloconting;
    QDateTime Datahoraconting;
    QString Motivoentrconting;
    QString Cancelassinadaxml;
    QString Uflocembarque;
    QString Nomelocembarque;
    int Sincemissao = 0;
    int Sinccancelamento = 0;
    QString Sincerro;
    QString Nrodocimp;
    QDateTime Dtregdi;
    QDateTime Dtdesembaraco;
    QString Protnfeassinadaxml;
    QString Tipoambiente;
    QString Seriearquivoeletronico;
    QString Viatransp;
    double Afrmm = 0.0;
    double Siscomex = 0.0;
    QString NomeLocalDespacho; ///< column NOMELOCDESPACHO
    QString SerieNfOrigem;
    QString VersaoLayout;
    int NFSubstituidaSVC = 0;
    QString CodMensagemSEFAZ;
    QString MensagemSEFAZ;
    QString Chaveacessooriginal;

    friend bool operator==(const TComplnfe &, const TComplnfe &) = default;
};
Q_DECLARE_METATYPE(TComplnfe)

/// Its records in the order they were added.
class TColComplnfe : public QList<TComplnfe>
{
public:
    using QList<TComplnfe>::QList;
    const TComplnfe &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TComplnfe &pObj) { append(pObj); }
};
