#pragma once
// A batch of NF-e events and its request envEvento: one evento per event with the details its
// type carries. The batch is also loaded from the INI form of events and from event files.
#include "core/xml/RUDiXmlWriter.h"
#include "fiscal/nfe/model/pcnSignature.h"
#include "fiscal/nfe/services/pcnEventoNFe.h"

#include <QString>

namespace pcnEnvEventoNFe {

class TInfEventoCollectionItem
{
public:
    pcnEventoNFe::TInfEvento InfEvento;
    TSignature signature;
    pcnEventoNFe::TRetInfEvento RetInfEvento;
    QString XML; // the event's own text when it came from a file
};

class TEventoNFe : public TRUDiXmlWriter
{
public:
    TEventoNFe() = default;

    qint64 idLote = 0;
    TColecao<TInfEventoCollectionItem> Evento;
    QString Versao;
    QString XmlEnvio;

    /// Writes the batch into XmlEnvio (no line breaks) and rewrites every event's id; the
    /// problems are in ListaDeAlertas. Always true.
    bool GerarXml() override;
    /// Raises EventoException for a type that has no file name.
    QString ObterNomeArquivo(TpcnTpEvento tpEvento) const;

    /// Replaces the batch by the events of an INI text or file; with CCe every event is a
    /// correction letter. Loading and date errors are raised; the events read before stay.
    bool LerFromIni(const QString &AIniString, bool CCe = false);
    /// Appends the event of a file (byte-order mark, else code page 1252).
    bool LerXML(const QString &CaminhoArquivo);
    /// Appends the event of an event text, whatever the reading gives; true when it was read.
    bool LerXMLFromString(const QString &AXML);

protected:
    std::unique_ptr<TRUDiXmlWriterOptions> CriarOpcoes() const override;

private:
    TRUDiXmlElemento gerarInfEvento(pcnEventoNFe::TInfEvento &pEvento);
    TRUDiXmlElemento gerarDetEvento(const pcnEventoNFe::TInfEvento &pEvento);
    void gerarEPEC(TRUDiXmlElemento &pDet, const pcnEventoNFe::TInfEvento &pEvento);
    void gerarDetPag(TRUDiXmlElemento &pDet, const pcnEventoNFe::TDetEvento &pDetalhe);
    void campo(TRUDiXmlElemento &pPai, TpcnTipoCampo Tipo, const QString &ID, const QString &TAG,
               int min, int max, int ocorrencias, const QVariant &valor,
               const QString &Descricao = {});
    void campoDocumento(TRUDiXmlElemento &pPai, const QString &pDocumento, const QString &pIdCNPJ,
                        const QString &pIdCPF);
};

} // namespace pcnEnvEventoNFe
